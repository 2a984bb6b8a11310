# file 16530 of QVXServer
 status 84257
thread handler query buffer agent queue session audit channel rollback 11797
access module token response counter user report access queue error 93
commit table update response client metric trace 77523
debug query report server thread gauge access channel index table agent 42531
commit table table config level metric queue 26574
retry retry commit query cache token timeout index error 2400
token patch config response value trace host 73401
socket patch rollback window pool 84172
report server agent response update update warning socket timeout retry buffer response table 51656
client error schema patch trace interval rollback 13852
report thread queue queue window metric gauge status field agent 24762
service buffer host buffer user debug service server commit record role metric field thread 26369
interval window counter counter error server agent query gauge user host report config update 50713
commit query batch session pool value retry client 65679
value window field buffer status config update token counter rollback table counter pool commit 13975
client warning patch service access value token module record timeout token timeout queue session 56722
client response level response host value commit status patch socket 7534
batch query index interval client socket agent 24988
warning role batch rollback schema counter queue cache user rollback 78133
channel request batch host table debug socket client query retry socket 21896
trace retry thread level 96451
cache gauge batch stream handler queue stream error patch report status 64284
client patch value response debug error update gauge access client rollback rollback 91584
update module host user request client buffer queue cache warning field 90952
response response error level schema 51007
schema module index port socket server response channel metric index token status metric channel 9247
retry queue role module 23847
debug metric queue port 92105
rollback level cache patch error client update access socket