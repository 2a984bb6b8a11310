# file 20821 of QVXAgent
pdate buffer config record queue report 80362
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
level server host server thread record retry status token a