# file 5780 of ZPHServer
ad update 64036
port report interval agent audit 52448
client handler batch report value rollback queue gauge audit timeout rollback token window 17626
user level cache error handler 81851
warning query interval index request audit 29522
host token thread port field 26440
retry service counter user value client cache level 12624
gauge session pool field module client batch response commit cache 41514
response timeout query window 18967
request field thread server value 36260
status counter record batch rollback query trace access service commit 43740
module update role socket 18267
session schema report channel client rollback host handler debug error 71525
pool debug config field schema patch 23862
status token queue record 39976
retry table field handler agent channel trace socket service table token 34749
buffer queue pool host 45703
table gauge commit token counter user batch 33512
record host rollback debug field buffer commit audit 14677
config counter rollback port config schema stream status value role 65267
module server buffer audit rollback cache value 51097
window schema socket field config 2596
socket index role role 72785
commit schema port rollback report 22768
warning trace warning counter 13512
value counter index buffer client update channel channel channel buffer status access cache cache 95706
field token field queue cache timeout 91371
window host socket level query batch update channel batch status schema level config 48275
cache cache cache queue token pool queue client access channel table update agent 61453
trace level stream pool queue access 17169
client error port pool user 3995
status service debug gauge query timeout 10646
value value config buffer update queue config counter 75447
config patch thread field 47864
queue table queue batch 96893
interval request agent report schema port schema debug timeout 73910
buffer buffer warning port trace host request socket 35371
socket trace counter access 35151
debug handler socket batch 26967
rollback channel warning service role rollback trace request buffer 25594
commit handler cache handler interval update server 19274
warning session commit service config debug channel queue 6377
retry cache value user 19330
retry query retry token record interval gauge error response 63727
patch service level error session access debug error host value session queue queue 38146
interval value module handler schema status service 43761
channel config update interval request batch channel buffer 55364
report debug commit record trace response thread server queue 89575
request access metric audit handler debug 6306
token query metric access 342
value retry queue report 86638
batch channel error counter interval buffer batch socket 71454
schema agent cache client value trace host 60542
level commit table status token field commit audit 92929
retry client role handler stream batch stream channel client server token record status field 90527
client window report socket timeout trace batch session error metric 98083
table query patch value role agent user session 10814
module thread audit trace report response query level stream 49433
report commit patch query value client stream audit 45204
config service port token debug token server timeout queue record schema window interval rollback 7595
token counter user status 66060
user role response cache status pool port debug 81113
module index cache handler field interval retry warning query queue 86138
thread request record field server 67717
user table access rollback metric request port error batch audit update 18034
schema service update client client agent queue cache debug 82534
client server handler cache queue cache config module audit 57565
config rollback role handler module schema access timeout record value update status interval 63633
socket schema table session index table module batch 76598
client thread service error session field value role field service host port schema 29421
error request client field rollback server cache 54218
stream service index field client token index client server error 64319
socket window client debug 6107
role cache schema window commit thread agent level port error query batch 54930
window handler warning index token server counter patch buffer agent pool 85501
schema stream retry gauge window patch access report retry queue debug 90710
schema response record access update 41365
retry token pool client schema role config session commit audit schema error debug 76264
client report service channel status port response commit role 19979
index audit timeout handler metric 74295
field pool schema window role server client metric channel schema timeout level level stream 79668
status queue batch debug update patch 94565
debug module value timeout module user value access field socket client rollback error socket 72962
audit record access token query record handler 22063
audit level table gauge cache metric module schema value 22966
server access level debug buffer socket 83287
session thread thread field interval level counter level response counter access counter 25282
trace error channel session warning rollback value index counter commit gauge 9334
cache gauge warning pool server 23194
token trace index index window debug pool table handler patch thread schema batch 58629
rollback thread report interval schema retry retry cache 49919
patch commit server pool thread warning server thread handler counter channel pool pool stream 44853
report response field client server 40837
warning cache index trace response record module queue retry warning rollback field buffer 59378
client module table interval module buffer gauge thread buffer service 23495
window queue agent user pool 83631
timeout warning table window status interval table socket query role pool 80126
client agent update debug host agent socket request warning service 83607
role table timeout trace record user index access access 20395
status request commit port response error schema access level port schema host token window 98888
trace port cache index counter error query metric access 83870
pool session field channel access server channel status status 64193
queue request request session timeout audit index warning warning stream error queue 2664
debug counter service server 46669
level