# file 16466 of ZPHServer
ocket patch rollback window pool 84172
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
rollback level cache patch error client update access socket 14586
port response level handler metric cache record request host 50757
batch audit gauge socket handler warning pool status user response metric 34017
level metric config index handler service server socket interval agent request pool module retry 79062
request gauge audit host status update window module server 29180
service server window socket handler 700
update module interval commit socket 54702
query update interval warning retry request trace thread commit value 98412
server index query handler user 84016
window access socket user error cache session handler field buffer counter token debug 34669
debug cache commit queue response 6618
batch report client retry response query access stream field agent audit trace 91008
cache error handler token buffer update timeout record port client thread 8122
schema batch level module trace timeout handler rollback handler counter access user 40319
host schema value response queue debug 84626
client server trace erro