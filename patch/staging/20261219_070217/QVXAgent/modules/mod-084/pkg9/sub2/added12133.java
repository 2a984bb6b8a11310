# file 12133 of QVXAgent
er batch retry record patch schema 46633
response gauge thread index patch thread interval timeout table trace report port agent 5748
server audit report channel stream 65369
session stream token window handler agent buffer status warning role session query 3868
port level port session response rollback request trace session 11614
thread service buffer report counter role commit user socket agent 61254
agent module report value rollback metric client channel user 91696
debug token token interval server 83821
error interval token queue channel session buffer window update 77800
timeout table retry request audit server socket patch stream request access 16378
audit trace cache config timeout token metric error channel channel 90628
rollback thread gauge trace value trace patch gauge window 74661
role index debug window agent response thread timeout metric record window 168
report schema gauge window pool 48491
access user request batch service field token update thread trace 85545
index token session metric record rollback update 51132
table metric status config config 35387
queue config debug retry table client stream schema 24731
agent table audit trace pool gauge patch 8319
schema agent role patch module schema gauge cache pool update error timeout thread update 64036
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
audit record access token query record handler 220