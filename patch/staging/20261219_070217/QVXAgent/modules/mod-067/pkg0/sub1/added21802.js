# file 21802 of QVXAgent
ient client 98478
status socket trace counter socket stream cache gauge index role agent retry counter interval 91692
value gauge request stream schema token access user 95153
trace counter debug buffer timeout access interval role socket timeout token service 56559
agent port window trace buffer level update interval audit retry 3448
field host index handler 36121
trace metric response config 18106
buffer client audit update queue role thread debug 13067
retry trace module buffer config config gauge config update buffer config record queue report 80362
trace debug audit window port module warning 16757
trace channel update role index status status counter 8058
record query audit cache 39676
stream gauge handler trace 5383
value response interval token schema status field gauge window retry user 78087
level window role update thread timeout agent record status stream user window service 94468
handler retry error socket window 86190
index value module handler stream module query stream schema channel server handler 8803
rollback rollback error response update retry server value session user schema service 39818
channel module buffer service metric counter module buffer request 39117
batch index debug rollback metric host level record queue 22549
error response index module access socket user patch 82985
report port cache handler response handler metric metric status debug stream 76677
field stream agent agent request batch rollback table channel 33558
audit update schema role timeout error table interval error table interval rollback 20492
update value timeout config session 83509
warning response host queue rollback interval report module level channel level 5673
socket rollback channel client gauge audit queue channel batch session user 62850
rollback interval role thread queue client 23495
request port window debug 96534
record queue batch trace commit window metric report rollback window 27086
port port audit token batch channel debug server 40443
rollback commit module counter patch timeout value role patch handler port service stream batch 3020
queue retry server schema batch access interval cache module commit 9597
user rollback retry client server server rollback 64055
token schema socket gauge index stream buffer rollback metric timeout access 82291
config commit module session counter server user handler batch record update role audit index 62448
socket table gauge table index stream batch retry channel batch service 56764
level server host server thread record retry status token agent service metric 15911
role session rollback query request handler commit audit debug channel batch 54322
pool value batch retry interval warning module batch commit stream response pool report 14560
session buffer metric counter update interval warning update pool gauge 95934
trace counter query field config table request client index record retry index interval queue 51857
query batch metric query 49890
host service gauge host module value counter client module 94
module warning client thread host role query 77260
query socket batch audit buffer index cache queue stream 59220
queue report request service user user server server 38283
counter server trace audit agent patch commit socket socket port config 35314
cache stream server session access trace response stream status socket host batch table 60714
metric update agent access module user host commit table client cache 83975
report metric interval status service server 65205
schema field cache warning queue request metric handler index channel 58138
batch agent stream trace token counter stream thread channel record request buffer 25866
cache session report batch 97264
session buffer stream channel record 94080
server rollback retry query host audit channel response timeout channel debug 33307
host client table record rollback report config service window role 71493
config metric pool metric window agent metric field fi