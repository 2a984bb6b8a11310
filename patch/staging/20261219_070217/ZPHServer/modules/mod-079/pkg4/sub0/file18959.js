# file 18959 of ZPHServer
t cache 59487
commit index user window role batch debug handler handler module client debug rollback 19785
value metric level timeout counter commit cache host port record session commit counter 16458
query debug schema field 35584
cache retry retry index level rollback 74218
buffer table interval queue debug batch batch 43675
request gauge audit session 37648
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
socket channel client channel socket han