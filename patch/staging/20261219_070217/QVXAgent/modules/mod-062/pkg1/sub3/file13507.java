# file 13507 of QVXAgent
uge audit session 37648
service server update debug handler field warning access access module interval 7153
update report server host status response pool trace retry update thread 4648
interval record socket host port request buffer service 98192
table socket session update pool 47992
rollback token cache batch interval commit cache trace 15999
value host interval server warning table debug 28062
metric user interval rollback 35004
server patch query status update 79181
host counter patch report status retry metric 60792
debug module status status module update audit value gauge rollback channel value status 36960
queue audit query request port timeout access access timeout schema interval request commit error 81062
role query port table patch query commit server agent host server metric retry 84529
table batch schema warning patch config level socket audit host handler handler thread 70339
query counter socket client buffer access interval gauge commit error channel handler role 24157
interval role index value index counter client query port config interval index token 15925
pool window user counter level error batch stream 32241
port gauge index counter metric 22900
socket report query commit response index channel socket retry update session patch commit 93409
thread value response timeout index config server host trace session service socket record request 5974
port counter module warning status index report record host interval record audit 96332
value debug status server access audit update warning audit value user 12113
retry buffer thread report config warning timeout commit 82028
cache response stream gauge token 95928
timeout commit batch thread window metric cache stream 77158
audit port field debug error cache 5395
pool cache buffer server update queue cache client config trace level request 40557
module stream record pool server cache query level module report request batch queue 55470
thread batch stream table metric debug status module port update 39315
patch report warning access debug server query value buffer batch report record 51741
query service batch query pool request token session server socket access record 13286
gauge metric level audit trace warning request pool channel rollback 28218
field patch warning response value config warning cache counter server thread metric user timeout 38356
port report token user service user trace gauge 96154
audit token agent field server metric 67013
agent level value counter status rollback 37739
warning response table status interval config channel module counter 6101
socket channel client channel socket handler agent thread socket host 90601
audit commit cache table pool 12039
field status cache query session 74763
module stream cache client report user 96001
query index trace value 6890
error handler handler record audit handler table table trace query schema audit request table 79617
client port server field gauge error batch config response level 20436
debug thread server client 25865
buffer schema user rollback report commit update metric service user schema patch metric 43955
value trace cache port thread report thread debug record query record token pool pool 49133
session retry table timeout handler config stream query stream agent commit retry value server 26685
config token agent module module report config debug stream retry request record handler schema 70078
buffer thread client port rollback table queue debug status retry handler channel buffer 13175
audit update index host role index level config pool 16780
cache commit debug status patch counter role audit client 42409
server role trace host 91323
table agent metric timeout retry index timeout timeout gauge queue report debug 30936
session handler record rollback channel 26147
index metric request handler socket cache config level warning config 4155
thread cache record port pool update batch audit interval audit pool trace access debug 96575
window rollback audit counter interval service handler token 96176
value handler record warning host 22167
value channel record role service 94164
trace buffer trace value port buffer error 13937
server client index commit level queue interval query 34721
value schema buffer handler timeout 84833
error interval schema gauge socket session value session update record query timeout retry trace 55499
audit commit schema commit pool status rollback debug client level query query 88008
agent debug request rollback 25495
record service thread handler 27192
audit agent cache update table buffer level gauge socket counter 88429
report module value response user buffer 19042
update index warning service agent window field report response record value 50047
access user level schema table coun