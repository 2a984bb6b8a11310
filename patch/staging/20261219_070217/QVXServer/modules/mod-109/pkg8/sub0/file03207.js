# file 3207 of QVXServer
c table host 41738
queue buffer agent patch socket host server access 47272
metric thread window response status session error table warning session window handler request 61507
token user pool server service field queue window timeout server report warning handler request 21417
gauge timeout config commit gauge index level status value schema queue retry patch timeout 67576
warning window response module config 12965
value agent index level schema module interval agent debug error index cache 19364
module response session metric interval batch schema config token 9402
warning schema channel gauge handler timeout commit rollback update agent status patch 15702
handler update channel metric thread module trace level role stream socket queue level buffer 55960
level interval level module patch buffer request index config index report server client 75593
cache channel stream service value socket handler agent access 16106
rollback batch value retry warning window gauge channel channel host socket 78846
role schema report rollback level batch 44696
index debug channel counter gauge window 35865
module access warning queue channel request interval index 96151
gauge pool user trace trace server commit thread level record status audit buffer thread 63069
error level retry agent level window request window 60703
report gauge timeout pool channel interval role rollback 59341
socket session response debug table 85026
buffer cache host batch buffer pool cache error audit 307
client debug server gauge trace timeout counter interval gauge channel table service 72868
patch index rollback user level 53227
host buffer queue level stream socket queue socket update 14289
patch report audit request update query request channel report error access 79906
timeout commit schema error request interval server query session service socket service 61832
level counter buffer error socket user batch timeout warning user 3734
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
