# file 15491 of ZPHServer
 schema commit interval error counter retry retry config token config patch token 31512
table error agent value update patch thread 30453
host module client handler token access commit 34550
level report retry user request commit update thread report level error 69079
role request channel role service table stream metric server service port host timeout 70975
metric channel commit module patch 96312
metric audit rollback config user stream 98798
cache record patch value query update metric token agent 43771
audit level pool gauge update socket socket 16725
table channel stream rollback warning audit index agent stream interval trace queue 15003
queue port channel commit role module error client session stream gauge request 5497
stream retry cache table module debug socket schema level value module response record 47827
user rollback value patch report debug 9295
cache level handler index trace thread request config update query audit 7563
token token host interval client index metric access config commit batch 36122
table index stream role metric port audit 86519
access cache window channel request host cache audit update 36432
metric schema module field retry commit server audit rollback window update 4756
table update user rollback level thread handler queue service service config query 73827
update request field server request retry server query 6218
field level query host 32131
status trace trace token rollback value interval access record user 8491
host field port service field interval field agent commit client config cache warning handler 73531
window module timeout agent gauge server batch trace 77794
table update user handler agent status host 32373
config request socket query table stream patch response request rollback 68901
debug token stream query host window patch request 31098
window user stream rollback timeout 81257
token request config counter batch access channel status 36107
port table pool stream pool schema 68400
config debug warning field gauge gauge retry debug level interval query module config cache 55123
window socket trace service interval 44266
interval config batch role schema batch stream value 61339
agent pool schema interval audit stream window commit access port module 71132
debug service level level trace handler config 16904
audit socket debug socket interval config service field agent 34326
index queue report schema counter timeout rollback request agent socket table metric token 31904
retry value commit cache response warning module config report report 33266
config request server window index 17206
response report update stream client window retry index port buffer trace table 1790
schema channel table audit access trace role host audit agent batch 87979
record socket report batch warning batch port trace 51787
level batch patch batch gauge timeout rollback batch window batch retry client user table 13688
update response counter metric server rollback module rollback index 13440
request schema table patch stream handler module trace buffer query metric retry 1826
error token status host access client batch user batch host commit schema 66044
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
record schema stream port value level schema