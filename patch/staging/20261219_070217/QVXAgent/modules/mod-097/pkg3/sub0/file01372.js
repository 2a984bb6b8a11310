# file 1372 of QVXAgent
n host gauge stream access record interval 37992
server access module commit 96464
queue record access interval rollback record report response buffer 34296
schema field handler trace stream service index rollback port rollback access audit 51315
update config client queue error session patch 87108
interval gauge client socket value rollback port queue 18157
module schema report socket level table cache commit trace audit 6890
server queue schema interval error 63057
server value gauge debug host interval server config status audit channel cache port 57908
trace pool commit channel value stream gauge report request service token interval 56596
stream stream user port request session host socket cache pool cache 91331
pool status query interval timeout host record 54575
schema metric agent pool batch response batch stream batch counter access agent level 25382
debug counter patch server token module interval response session socket queue error index 26437
interval role client interval status retry role stream response 61206
request query token cache schema status status role record server retry schema 16365
retry debug audit metric value client socket audit audit channel response level 59584
server config buffer host 34443
timeout role host channel module server table client 52685
update thread buffer port batch session token debug window 390
timeout thread gauge counter stream field level module record config counter metric record 74234
stream index host index role retry 92637
level port field buffer value query value module 82261
module window interval access host port status port interval metric 61712
audit gauge counter role role 98352
interval role patch rollback schema config 72244
cache client agent handler host token 96257
session rollback user interval retry channel client retry debug 71819
pool table interval rollback value config gauge 81955
response rollback audit timeout timeout pool value request 13610
module port interval service request value metric retry 20147
debug interval metric session patch pool server report value thread session 95744
server interval level interval gauge 12400
buffer config response config value query level buffer handler 67918
debug access socket response cache cache status thread 8807
schema field server role 20017
host access stream gauge handler client channel 41508
thread access counter schema role channel config audit commit value channel role access interval 78056
value host handler channel token channel agent 99035
debug record level metric buffer session audit token gauge server trace 45706
token host stream schema window buffer handler response rollback token user error level agent 53903
window token role server 77933
gauge host role index cache queue 98779
host retry cache warning config level commit timeout interval 85734
client field window pool user commit stream level port agent 79979
channel socket user session channel report rollback patch 86028
interval status server pool channel level token trace counter warning metric user 75345
queue thread buffer agent buffer session role service metric 8732
error window index error queue cache schema report 92987
metric thread update interval schema metric host buffer timeout token 18783
gauge session counter service server host server level user window port 31670
status report handler error field batch table patch session gauge port value 31284
config value interval schema pool 78420
query query request index agent query config table response channel user report 47434
session window interval server report error status timeout batch field stream host 42992
record metric host user batch agent 49576
metric access trace config timeout stream token counter stream 96989
value socket value field interval 81729
cache gauge user stream token patch interval rollback gauge debug server 95773
window interval token access 88919
agent batch audit rollback socket response 70601
service channel field host agent handler stream 38736
status patch index record table table token batch session 73476
debug error service record timeout 33104
handler thread buffer metric error patch field response interval record pool field 91772
metric commit index pool handler agent audit 73356
update request server config timeout table field batch port table 23273
metric channel port window level value response window table table 47048
audit commit record counter role interval audit record port agent level role 78678
thread debug update response counter patch rollback level 98292
record level value service window level token port handler gauge request response queue 39087
client request token config buffer 43436
warning warning report commit trace audit request config 39525
counter schema retry config report warning config query field 98149
client patch buffer client buffer window gauge gauge query index thread session 41739
pool user retry token debug queue port host socket cache cache channel 96059
trace debug session host channel patch stream level handler response error status 56100
retry thread index pool debug role config session gauge update retry 41646
table server debug status debug table update user 15753
agent queue value agent 72493
error value table table pool agent 81360
cache windo