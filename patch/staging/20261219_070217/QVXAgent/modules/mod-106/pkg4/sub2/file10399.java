# file 10399 of QVXAgent
schema error 76489
host table record report batch value value 73400
update response buffer server record gauge record report 26274
channel pool status handler 46400
timeout user user field counter commit counter metric buffer 5722
record config patch index cache table commit retry 43712
audit thread commit retry buffer response status host timeout pool warning 7120
handler status commit commit 8857
agent cache client pool index table client access module counter retry client client 98478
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
socket rollback channel client gauge