# file 2789 of ZPHServer
vel field module error interval patch window batch update config 45750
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
module warning table trace host s