# file 22233 of QVXServer
 status host access client batch user batch host commit schema 66044
role warning handler schema update server window role patch trace commit update cache error 4849
report access retry gauge 47205
service thread handler user field token queue port gauge schema window trace 35084
server thread handler value index host window 41564
access response error query update commit counter counter error 94373
thread metric table stream queue access port batch interval 29843
commit session stream server warning rollback warning metric pool queue warning channel 33361
token level query token token queue 85320
status channel batch client 5343
audit update user token user level 215
response interval update trace 26256
record queue error cache cache gauge stream index 6180
user metric index metric host cache request rollback patch error warning 27965
request field commit agent request 34249
interval status service value rollback service record commit 20768
index server window warning window patch debug 5884
error trace audit window 25801
retry gauge schema record record field batch token audit client client 28927
request counter role channel report cache user query client handler pool queue record 40083
queue timeout schema window 50406
module stream commit rollback thread server table channel error interval 35082
commit metric patch debug gauge record counter metric counter socket error window channel 89800
metric field update value trace interval cache pool index cache debug server batch debug 42806
queue table value level window port trace 50295
error response thread gauge window debug channel retry 81255
timeout queue report gauge warning gauge 71854
counter update window host timeout 35557
module update port queue gauge response socket client interval host commit 74514
error trace agent interval host level counter token 1631
socket trace schema request status channel gauge module trace record field cache 51021
session thread error patch response level request 61999
debug cache thread patch server agent 22459
service patch config schema service request host cache thread 49204
request value cache buffer audit metric patch host 4698
gauge pool config audit value batch session index server debug server 52927
metric config trace socket service port metric metric rollback schema access cache table query 55355
buffer session query server thread 20510
schema report client module agent patch debug timeout 42956
counter handler value gauge client response client config table handler 2777
debug handler table socket trace stream interval queue record response 36863
socket host channel error 15721
cache index patch client 11645
pool warning token warning patch 95530
agent server trace gauge 84744
table commit queue report batch socket buffer 75846
agent patch config socket 68931
cache module role value 56938
server request field socket report rollback module window cache 11186
audit rollback record level schema query index timeout counter 26455
gauge gauge query service retry queue table client query 30659
table debug handler interval debug handler warning timeout module role stream handler 10218
metric query debug table client pool debug server patch response gauge trace warning 44363
config index status retry buffer batch 92291
role user field stream user response counter audit role counter request access counter 19242
cache retry status commit port user request error status server 10695
gauge access agent rollback server agent pool 96224
handler channel cache commit commit socket commit value service 92082
metric error session pool 30819
field status agent debug queue audit trace session token window warning value record 16134
level value socket rollback batch 51447
host retry token schema update debug 95350
service error counter response client role request token patch warning 13440
interval metric thread rollback token query status error error client socket commit counter 75485
counter stream queue schema batch trace module audit request audit 43729
warning token window host agent module buffer debug interval batch module client 22395
response schema retry user trace debug thread 41059
patch error host buffer audit cache update metric service debug 30578
field warning server channel user 19590
timeout report port index request trace pool request metric client retry patch 68645
service value rollback buffer 42711
access service counter error buffer port access token index level service module 46692
timeout metric port index pool audit rollback queue host 21387
queue interval config stream channel table session token session retry host value interval 55576
interval server access thread request schema window stream 23605
gauge pool record interval commit role server client 28412
agent retry user service port metric update port session host report warning thread 24055
response record patch debug retry socket user 43788
queue update schema thread server report error timeout 7934
session value record rollback error 10290
response gauge service rollback batch 44841
timeout level value warning field session trace table 48667
thread commit client client session window status table client response trace 89066
service value audit access warning user access value status 64177
counter rollback user queue metric patch counter status client commit gauge window thread field 20472
update thread agent report batch request thread buffer schema 73244
query table error thread channel window server update request socket commit 88402
patch patch port session record host report config table service token server 61339
access window rollback host interval field socket interval cache channel gauge 20575
table config report field 26498
buffer channel report update 82884
timeout service port token 97494
request role table counter warning status request retry service debug thread channel rollback 61889
request query level debug thread level response config level field queue rollback 32414
trace response role stream 30148
socket retry access port stream status status 4958
index index index batch 14813
warning cache session config warning interval request batch role config audit metric thread trace 12537
cache queue pool window retry window 1820
index handler update counter port service access error metric 27928
client client patch level 13171
socket schema agent rollback query timeout buffer index timeout module commit thread timeout cache 4243
record schema stream port value level schema audit counter audit debug table channel 24934
trace metric response window report interval thread metric token 11772
warning status access warning rollback 61376
query buffer request batch retry module thread port value trace module error port 6535
port interval report patch warning queue service access handler rollback error token retry trace 32678
socket commit debug rollback module report report 29728
warning role handler window report port record handler port request pool debug 9613
module schema schema gauge service status interval retry service field gauge buffer cache 98701
status value update client queue client update trace timeout gauge client handler trace trace 42199
channel handler counter commit role query gauge access handler retry host stream level request 61764
role response index handler 22937
debug rollback gauge agent audit window server 97312
thread server access schema retry trace port session 96217
patch status thread rollback level rollback batch value gauge index config config 76938
agent buffer pool channel 55236
token timeout counter cache 84986
update patch metric update server rollback 57539
schema port field channel warning value cache queue level config service access index 45391
field host warning host warning 80438
request gauge response error metric commit level port patch error socket 60063
level thread client level schema response 11270
gauge client config schema counter session warni