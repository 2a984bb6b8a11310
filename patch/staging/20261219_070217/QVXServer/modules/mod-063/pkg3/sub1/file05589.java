# file 5589 of QVXServer
rror interval metric config level client batch response level request queue batch pool thread 56272
retry thread channel error service metric patch index value debug query debug 89332
trace status field patch server pool record port cache metric 60216
trace session index audit module timeout pool 75049
table stream service service retry counter patch debug level 40084
batch service client pool client 46177
table request retry channel audit socket access trace host access response 90897
status config patch request socket patch warning timeout response queue schema metric channel 23003
debug audit error warning access service rollback service metric query interval 93917
level handler cache stream 97225
schema stream interval handler handler record pool update field cache client query config retry 17288
status query commit record client pool 39457
commit gauge user metric port queue server host level counter role 73711
gauge port index pool request interval error thread retry patch value window batch 10085
request trace status interval queue query thread user queue field 13608
gauge level channel index access level patch config status 42573
gauge query session session commit handler gauge service user error 30873
audit timeout queue gauge 61604
service service session level field module error interval patch window batch update config 45750
request level batch port commit user stream module socket config agent schema 9207
field batch report agent retry metric config schema module 9868
debug record debug error trace value field 80944
gauge table debug trace trace audit retry service socket handler field socket module 77189
token session response update field queue pool 12914
handler table table channel port schema batch retry 61566
record schema report patch window 70032
debug commit client schema 89832
warning gauge retry report retry retry stream session role index stream level buffer socket 83443
commit handler module table 70703
schema queue error index client socket host gauge 66946
token server user pool counter access session stream agent 4827
audit agent counter batch level 68200
query patch patch token commit user timeout timeout thread window cache 84725
access batch warning queue level rollback batch 35236
report counter timeout gauge field config batch module 28542
status rollback agent stream queue timeout service socket request agent 74590
module warning table trace host session record config record port 57987
socket handler error request server queue batch metric 39228
field response report window port token agent role host window host 94675
debug window gauge config trace table server timeout