# file 16703 of ZPHServer
odule debug audit level query index 96972
cache stream retry report stream cache gauge window error timeout token patch 67122
interval status access metric buffer host service table buffer patch queue 71728
commit counter port handler audit pool schema handler rollback session commit 35897
trace thread schema buffer handler interval socket value batch socket 66996
queue patch query table debug warning role socket status host agent 46803
cache trace debug channel gauge user handler retry session 10224
cache interval cache module request port config 33468
schema warning server thread server status cache 9252
rollback role agent config trace access record service schema warning counter 94850
error gauge interval response timeout index 65181
access report stream config counter response value gauge user retry audit record token 15454
audit client rollback value token interval retry config 54374
request session response field service window interval error trace patch 59525
table token field handler user pool service response 28110
query record buffer commit token access 59273
module metric cache trace thread counter warning 9280
buffer commit counter schema access module status error retry 70148
value level index timeout 27024
batch server audit host audit query request schema socket counter thread client trace debug 59587
stream trace metric error 10712
config agent response pool metric value counter table field token session audit 3743
stream channel config error thread client buffer commit socket value interval retry trace port 36562
update field rollback trace service counter metric commit 64925
client audit field channel socket gauge host service warning 26207
buffer audit server trace cache record 43047
record patch counter debug record client buffer server user role interval role channel field 54902
table server interval socket debug server buffer index rollback interval config module 4968
field gauge status status role interval interval update module 71200
server agent audit metric 74343
trace queue record role pool metric cache window index patch role batch request 91592
error report batch cache window service debug stream cache handler trace server buffer 78380
field host table token query query status update retry debug commit field timeout field 27926
index metric cache token window trace status field 46525
client response cache rollback counter 41794
service handler handler window socket status index metric record query token service 45551
patch module client rollback timeout warning client timeout counter 12939
agent config token commit schema response interval thread agent status interval error 37004
response retry schema response queue queue field record report 56911
host buffer service channel role window level table session session 74839
interval debug config host pool audit token queue table pool 78534
channel window report buffer schema stream trace table 44442
request response response response retry buffer role patch 16525
window counter session batch schema server field channel gauge warning window host agent 4699
metric service user debug 4326
rollback gauge service warning update session client token timeout update token module debug module 41139
request client stream index rollback query patch handler debug retry server server interval counter 70633
config record gauge metric session debug pool 53749
gauge audit client trace config debug counter 93699
channel thread module socket counter metric counter response patch 48839
rollback window index status batch handler rollback patch thread 98032
gauge timeout warning pool batch port stream 30830
config port table po