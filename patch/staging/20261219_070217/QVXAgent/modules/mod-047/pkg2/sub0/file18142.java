# file 18142 of QVXAgent
index session queue window counter pool buffer table token 85748
counter agent trace error audit queue queue client token index 18617
metric queue audit user host schema error request config module channel 50740
metric counter window query response level counter client pool client commit service 3447
server schema level rollback gauge 11984
queue handler patch debug audit session interval timeout status cache thread 96376
interval module buffer field audit commit socket error server batch service port update client 60865
warning report server debug handler rollback timeout host channel audit query 17337
error retry trace window interval window 34147
rollback audit audit field debug socket field token pool handler session token 4986
trace buffer config server config interval handler response handler warning value error request config 69482
retry interval warning user client 69722
timeout gauge value pool audit token retry role channel debug stream 6917
counter report metric error access response response report socket agent user buffer status warning 34300
module value record rollback pool stream value gauge query cache 68357
thread handler report audit service client config 60344
session patch request cache handler stream buffer role token audit metric status audit table 40767
rollback gauge role table thread retry 55691
gauge counter handler trace batch update level warning buffer service 57008
request buffer table pool level status counter 26315
user token status request batch user update retry 8722
host counter host batch value timeout access module report rollback trace index client 63383
batch server record channel 71019
queue host handler report host commit 1319
gauge handler audit metric channel access server record metric patch response response 66508
index audit thread response error server host thread client token 50599
metric cache patch error client user index 52375
report pool status queue access table session client queue patch handler cache interval 47396
gauge server thread service agent 94211
value audit audit record channel thread session service cache record request config 62314
index patch stream value level patch error audit query metric 74050
queue server user role channel record value role cache index window config module 8187
session field agent service config port user update counter 7693
error batch port counter patch error window index server host warning token token 60113
patch client host level buffer session patch warning commit service table gauge handler 83422
handler client buffer host port module 83423
report error window agent metric metric module rollback request 19308
stream agent pool index level 16608
server agent error pool record 80654
field window level error patch timeout metric access 56414
value handler server response pool field 83417
metric handler report update retry host agent patch record 42426
rollback channel error trace trace counter service token pool schema debug role counter 51742
channel agent cache port socket client counter trace status handler 83901
server field query query timeout role host gauge handler batch access request field thread 65270
handler client table port session patch debug field request cache 35811
session window user role response record retry 39875
access queue stream report 74153
record table status report role trace channel level handler schema schema role 30022
user module role batch socket schema table rollback config response 52952
table debug query record counter token trace update access request 22985
server metric status token index 95266
level request module request patch buffer channel status query table 62448
window query metric table host stream role channel 82462
audit role request schema port 83762
stream request socket timeout queue rollback cache 30229
window config access pool report query 20988
field channel level buffer commit trace record request config status 63144
index channel query thread batch report module metric trace patch handler response port commit 82736
client service record config port warning user timeout 95437
timeout query commit handler pool queue commit 35983
counter handler config warning status 75161
host client update agent request queue access cache access field metric 7482
cache queue gauge thread service thread rollback pool timeout session field handler error 12308
value host table channel buffer 40155
cache error trace config table socket 55586
update user handler index response channel trace port update rollback counter response gauge 10358
index socket handler pool retry report access trace commit service 80739
gauge buffer gauge buffer module 88331
counter cache service error buffer 40812
gauge server counter role commit counter patch client warning agent index gauge 35395
batch metric client request 34517
buffer field retry user index 22043
token queue token schema host agent window debug error request module response timeout retry 26394
value handler port pool module module request socket metric 42463
token stream queue update session window window level server request service counter field table 46685
user record response role handler update table thread warning query timeout socket table host 64277
trace client user cache error debug request 92835
table cache timeout metric module session buffer query patch record warning audit audit schema 94103
level update queue host module pool 91967
table commit debug gauge session socket interval commit handler gauge query access session request 63314
retry report port timeout warning interval config debug report timeout metric field query batch 99620
record buffer queue update window timeout audit field interval metric value field 76346
host trace module query socket buffer agent response 71668
rollback patch server pool stream request cache query gauge session timeout record service index 15525
channel channel config user user commit agent debug trace commit error 18357
report buffer batch queue record channel server table error 96314
request queue audit debug 24435
batch patch session report counter role port interval 19018
gauge retry level handler counter report cache buffer buffer commit report 71325
query batch error port patch interval thread error value buffer client 28319
channel debug value port schema metric update token thread metric update port warning 39002
patch host client timeout timeout session socket timeout buffer pool 75468
socket access error status record host table cache trace 76912
config table error counter value warning metric config thread audit counter retry record request 63
agent timeout debug table cache stream trace 21649
timeout request queue debug schema client 17502
server field query rollback 48972
user gauge debug config buffer debug socket retry 70667
port client client response handler