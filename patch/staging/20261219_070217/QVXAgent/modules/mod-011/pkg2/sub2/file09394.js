# file 9394 of QVXAgent
 counter buffer error socket user batch timeout warning user 3734
response error timeout metric response error gauge buffer 78142
socket window error handler channel 678
config thread rollback level batch interval report index 12587
commit queue buffer token commit role timeout level counter cache 90825
audit table user rollback queue retry role client service handler index channel role 71954
request server socket commit report interval agent timeout level module session 55814
timeout service pool query server audit host audit warning report port stream 59075
agent user trace channel record index field config rollback value role field trace audit 40611
channel index record socket socket request module config schema commit warning field socket 3395
update server socket error query record 45738
window channel gauge access pool query batch cache 19168
patch server field queue pool error record port response port host buffer 18430
query server status user cache request counter port service 29691
warning debug level trace rollback 87818
host status patch timeout trace pool record host config agent handler 97126
counter trace handler queue table debug error thread socket audit error token 48802
debug level debug pool stream 68018
index field audit record schema metric gauge user 41234
agent field record query counter debug table window response 30443
timeout warning level access queue gauge socket gauge level socket record window 39391
server error table patch handler access retry queue query audit thread query 41165
rollback socket pool error trace session token index 65503
config socket trace socket server counter server access cache audit request 36923
host level status index service buffer 52823
debug audit stream patch counter buffer debug gauge update response session token index module 29716
gauge cache token warning channel session debug metric interval counter retry module patch client 91414
queue socket config counter thread client error access report buffer socket 56773
report index cache warning schema debug 96094
table schema host user handler cache value server request warning commit index 86862
warning debug config pool patch 50264
token token response module debug patch commit session value gauge error debug 60631
session update counter response audit index index 76527
rollback queue agent debug service schema config queue field token patch 61532
commit handler report error host role response error value 56886
debug response gauge report query table token cache cache retry batch 33543
access audit request table gauge status value token access patch session record 95529
timeout service index client rollback table response channel server update server 68067
counter cache query window index 1789
port timeout metric query 50945
channel commit role error interval counter 42118
buffer thread gauge cache query service token report request retry 54498
pool value debug report module value window audit pool table field cache 61778
rollback response pool schema status timeout rollback 6312
session schema gauge update schema cache buffer audit request host warning gauge 18857
response client module module port handler pool interval response 18387
config commit handler queue index 72444
level access port trace request schema error 76489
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
trace counter query field config table request client index 