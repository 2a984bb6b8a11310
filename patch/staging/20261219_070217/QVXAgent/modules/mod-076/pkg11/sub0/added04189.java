# file 4189 of QVXAgent
 role queue cache gauge window 93176
channel commit error server user agent error user 11237
commit field level status 89809
response socket service error token user status socket field session 76848
patch request query status query schema config access schema access socket 23778
report thread client table request value value gauge counter 65266
report trace index response channel counter user trace table port 28881
metric metric port client server debug patch queue socket status table metric 71685
counter timeout report socket service config gauge window session status server 89376
commit service window debug error channel counter thread patch service pool rollback host index 45429
report host table client report index warning thread interval socket rollback field level 77425
pool table host stream buffer value port query schema window value update handler module 91408
role error thread batch 27119
pool table access patch field query buffer window audit record port report 15580
module handler response interval batch pool server 52998
query socket response thread 72811
user retry host cache thread access status retry error socket 89037
batch window module counter 26077
port config error field counter value user agent role cache update trace value audit 62039
response index channel table debug token debug commit server request host counter response status 75525
query query metric stream pool field trace service metric host table 36877
request token module batch gauge commit counter gauge host 5673
batch window stream thread 77421
request rollback debug host schema commit trace update 3722
agent socket access patch batch level error role counter status 95324
field port cache thread pool window queue error 92058
trace retry port pool token client gauge access 22855
warning table socket session retry 80450
role role batch warning metric warning response server debug role config token socket 71771
rollback patch field record schema schema audit audit handler role stream config 98086
report value stream level gauge user service request batch 37668
interval config access interval 2066
thread port buffer service metric retry status query 11186
socket status counter response pool 60105
pool server role user field warning role response user timeout field session warning 92895
client buffer port index token query metric 58598
patch cache timeout schema metric audit commit schema error 51667
batch schema patch timeout handler agent trace server query config query error schema 94194
update patch window access debug debug request update buffer timeout window thread audit error 22524
buffer socket interval channel module access level patch server report 60593
commit response buffer debug interval cache handler audit session debug 42283
module retry trace timeout counter timeout 24048
user thread token stream report handler channel 23272
index table socket index cache value commit value server value interval gauge window interval 80533
schema rollback batch status record host status agent rollback debug session queue query patch 56539
window schema session request window index field config status 13610
trace audit module trace agent table status 13202
thread error handler table agent 53793
window table patch error stream field host patch handler error handler cache agent 25233
schema response session channel stream counter queue patch role access socket 33897
report use