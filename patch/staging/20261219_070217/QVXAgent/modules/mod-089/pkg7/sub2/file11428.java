# file 11428 of QVXAgent
e metric rollback session module cache channel schema buffer 63546
stream role server handler 19256
config report session token window 8224
table level pool user warning host host report server session update level thread request 81760
service user port server response trace config warning 10853
server channel gauge field queue level value role 49743
error batch server service response request audit server thread pool table port access batch 42495
token channel metric module patch 10491
value agent field channel error counter timeout rollback pool 65793
field access gauge session report trace token commit channel field config window gauge 86921
thread pool queue thread 10383
rollback token thread batch metric patch patch retry buffer session session query schema 72726
cache access service counter audit error field token trace value cache handler debug handler 96247
cache channel client server debug timeout table index host response gauge 58005
query window module interval gauge batch token role 56112
interval patch thread config value value commit record 42875
commit counter query trace value channel interval role session 92903
thread level index table interval 11409
status socket schema agent client gauge gauge counter server level server patch request 41541
timeout agent query counter commit index role audit table token client 86801
query queue rollback role channel level port patch agent counter 56498
retry socket agent metric token socket timeout 94377
counter status schema patch audit channel batch value access record 46650
error audit request channel 52350
timeout gauge handler audit trace config user config gauge update module record host 8327
stream batch token metric agent report field interval session value queue access batch 87483
socket value record gauge level record 57611
value server query batch buffer 1261
agent agent handler counter schema queue token thread value index window channel 78000
field update thread cache gauge session config buffer batch user rollback 56829
warning commit buffer schema window value trace commit trace window 56044
client rollback retry window session handler access level schema request window module window 11175
error request metric request agent schema channel session 97184
field client table debug 13790
batch config request config update retry request trace thread metric value session 8127
batch service access host update counter field patch role pool audit interval client 67705
service interval batch retry stream host timeout 94211
response session server warning 26323
channel value port timeout schema metric value server handler stream audit batch config socket 2707
trace schema channel service queue 90591
metric config cache rollback batch user 25059
rollback patch debug rollback table user module module client index buffer access stream 63980
handler value warning timeout schema report stream audit config 95775
warning error handler rollback cache module request report server record interval value 37748
counter thread counter access host level service host session commit rollback buffer query 36114
batch audit client patch interval error role patch retry warning queue thread access thread 32951
channel socket audit token warning trace update handler queue batch 21498
stream access audit access role socket 50851
metric level server cache config debug 48318
retry service index pool interval host audit trace report 12562
retry socket buffer audit session update role handler index status level update 86