# file 16549 of QVXAgent
te socket service field patch 54373
agent session batch access timeout retry 5978
thread patch window token error level session cache commit gauge server 42220
rollback query agent handler debug port thread access timeout index 89204
window field audit report field agent stream 12889
role warning service trace schema trace token response 35354
window buffer queue query service field level request session host rollback buffer 78226
socket value patch config queue 81061
table server module user response token queue handler handler query pool user 5442
metric user status channel trace level 60835
window service host server update service agent 30309
table window client patch socket rollback service pool record field handler session debug 78977
schema host gauge level warning gauge thread socket socket 63967
retry session interval client token request trace access timeout service token 83638
metric host error buffer token port patch value debug access pool rollback index warning 39895
interval access field timeout value gauge user commit 33746
cache user response query pool timeout report module access token patch audit report queue 16952
index client index debug metric queue request error trace 38441
update rollback batch interval buffer counter 53641
role agent level rollback interval debug role channel response rollback field user request 8199
token metric token value thread timeout counter 76605
user commit role value report audit timeout audit host 70526
trace record queue token update retry 29453
service schema update record handler batch interval response response server session 73302
port window record counter cache table value access server 61033
update host thread config role timeout buffer patch counter 3546
interval access token commit config update patch counter 56223
config warning config thread report debug schema cache client level 9478
value channel thread gauge table thread server buffer channel window 84257
agent client schema host cache commit 43926
role retry level audit rollback trace response record 40420
metric query report queue trace batch client batch 52554
client config cache metric 47956
channel buffer handler field 41679
value batch trace timeout response pool 72216
counter socket value rollback module trace record 64337
record handler warning batch retry query error config schema metric interval rollback window 21200
pool response user port warning query module queue report cache socket 91564
buffer thread interval query value service port cache buffer error agent 58141
session audit metric buffer status error update request 51034
update trace metric channel warning status index warning pool access status role 18108
cache config role table user interval record timeout retry 31960
counter error patch request queue service record 26469
queue service module patch thread rollback error request stream 9213
module timeout service error request batch debug record access status response query role 94109
update metric debug access client pool 36234
role channel table access 84334
audit field error patch batch warning batch channel 41723
query retry stream trace port record counter trace 85711
field queue thread access pool host host 60064
socket table level update timeout query user 97848
timeout role table schema schema index channel host 69956
pool server status window debug table timeout 58072
status cache stream window schema buffer config query 21976
field error value window 55928
pool pool cache stream batch window queue server session 27437
error patch warning value status commit request query metric 5214
access audit update commit report server debug value access window patch retry retry 55962
batch gauge patch update token audit role report batch 59082
thread socket debug access table patch handler role 66870
query config thread socket level query server server query counter 69786
queue response role retry token client audit role debug batch trace cache warning status 45120
timeout user gauge warning record service timeout level trace port level audit timeout 52385
field port pool handler stream window audit rollback client audit report host 57525
timeout timeout status index field audit 41645
query port pool field thread response debug response pool metric window schema commit 62538
response cache commit status audit counter 59625
cache value thread retry metric record retry host server role value metric session index 1258
server queue client request token 62988
queue agent metric response 84536
access update service field port 12563
schema retry queue retry socket service record thread server 17420
trace record pool table interval batch index stream session stream agent retry 57803
role error error config queue error schema field 55434
debug batch cache table timeout token module 35401
buffer thread value thread level timeout 54321
cache user index window pool pool query retry 99221
audit session channel access server 61789
server table debug record thread table interval access module patch 4375
status role module schema port status status gauge timeout metric 47163
timeout value access metric warning record report retry 53045
module buffer cache access handler request 94313
rollback record access access status queue table schema pool error queue session patch commit 99864
config socket host query report service handler 78659
window user value socket handler channel module warning agent debug table audit 73193
socket buffer status table value timeout role user value 10252
thread thread access retry timeout commit access client 77318
index response request channel error 22478
response rollback rollback value report field stream agent thread schema 42079
user rollback socket cache gauge service 96760
service config debug token gauge role response buffer 27250
index commit level trace schema access metric 71405
gauge record queue socket pool audit patch module error 40073
audit status socket user module warning 36877
query token audit role timeout commit value retry module patch response access server 58439
session pool debug gauge trace interval access patch query 89623
client query record client cache debug access level 99518
timeout channel counter window update patch error socket field status update 86543
user value thread port 38021
interval server query queue query queue role client module 60102
stream host update value pool error batch stream 52130
metric level table response query role report buffer interval window status 46433
schema module host interval table timeout rollback handler timeout index 68526
window buffer stream user value handler retry pool stream commit 45712
port interval level server timeout buffer channel queue level status retry gauge 69837
status batch debug channel cache pool status field agent schema service socket query 94666
table client token trace timeout value stream 36927
stream debug retry report buffer field queue metric query schema 36394
user index report gauge rollback trace client metric session update 20519
server value host update token audit query config session server port metric 67873
channel window port error stream server session handler stream commit host retry 8129
update thread role socket request access query stream update interval gauge metric queue batch 63573
patch status status field level error access agent token warning pool 87217
debug host report user user interval gauge retry port 16166
token record timeout handler 70301
warning gauge thread level request buffer status 34490
patch table role rollback index service 54249
handler interval report user schema error host status 44855
token audit gauge agent audit service token index host 76297
host window queue pool 95315
token field status batch request server config query port metric 65518
batch level buffer metric field schema config socket trace channel role timeout 20483
field level error channel 80177
agent config stream error token interval token access 77954
role stream patch timeout cache timeout metric host counter window retry module record thread 41926
value trace index host role pool port 15818
response host interval pool record service query report thread cache response table batch window 1200
session request user batch host port gauge query counter warning channel access batch user 3267
channel trace status window retry field counter error token gauge 38517
access warning level warning agent user pool socket status access 1124
debug table retry debug channel trace 53377
service metric trace thread host access host metric user server access 14273
queue counter level table index record pool session cache server level thread 66926
socket level session patch token 37189
batch level response agent request pool counter client agent trace user 96752
table report agent window user index gauge access field client agent schema 93052
response gauge handler config timeout buffer user 85232
server audit channel queue schema thread channel queue handler service level 10322
field warning channel error interval warning buffer thread timeout commit request 41939
response report warning client audit status response rollback status server service 76599
role counter host query index request patch user stream 93925
session port level update value commit counter report schema timeout window response schema 36435
channel field token gauge timeout request index warning pool server 99079
server host module handler 31887
config stream channel query 21128
trace error error rollback 18623
schema client commit interval access 26002
port rollback level interval retry patch timeout audit role queue 7910
report table stream index window thread agent report client 33965
port update schema