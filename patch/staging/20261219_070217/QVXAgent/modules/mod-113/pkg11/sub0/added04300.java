# file 4300 of QVXAgent
 buffer rollback role 44447
warning request socket index interval schema 6214
table warning window report stream 87357
report server host client port buffer report 42639
audit module role module server config retry error socket interval trace window status thread 45942
gauge warning update interval patch rollback 81810
record stream rollback report table warning handler record 63037
index status response index gauge window level debug channel pool debug handler field 10169
level thread pool gauge window report agent rollback pool 31885
access host token metric table cache service queue timeout queue pool 91167
commit retry port agent metric user 18183
access buffer value socket thread 42414
channel trace access status request timeout retry trace channel window stream counter 10654
thread pool level rollback patch interval record window config port request query access 2003
request query access window 90479
status stream service token counter role debug window value value 96728
status value thread level token patch host 88413
token gauge server record field interval 83246
client rollback port value table index config status thread window user value level 83500
agent gauge server response audit status access user index counter 56893
socket pool debug update config 36466
request audit response schema 34226
stream commit user module 89834
cache interval table value query retry patch update warning field client socket 58454
timeout field warning server index patch 46107
index server channel level field pool access record role 55343
rollback level role host trace access channel 14788
agent rollback value rollback metric handler cache agent user port debug 28624
update warning warning window cache level 71256
query update level queue buffer window queue 46328
client module update thread query access commit queue 55413
update stream warning interval 57034
interval socket queue rollback value patch query cache 43564
error queue pool service access window service 82121
port status client level commit server 57008
metric gauge gauge field agent patch commit 41896
window agent query rollback agent session level 79071
schema stream queue field status channel response batch socket 90785
role response field table agent rollback error index port timeout role server 24282
index debug agent role stream pool queue metric 1902
patch response warning session update port queue client port 49628
timeout channel counter timeout role report session metric 24754
query client token status 18373
access handler metric field 66453
trace level level stream trace interval client status config report stream agent module 8252
index error retry host 56263
trace interval service queue gauge window access response counter cache timeout metric 72559
module rollback channel error cache module record gauge buffer update socket trace rollback 64445
update error buffer channel config table 41144
update agent timeout debug commit thread index debug report retry debug server level 8618
patch schema field access handler module trace retry queue response queue host 38861
port batch agent client 71399
thread table channel audit counter batch 48936
port handler rollback level patch user channel config audit table client handler port 84425
handler module server query query pool agent commit service patch index 46075
value socket module error server thread gauge patch rollback status index response warning 44322
gauge handler token interval client request counter pool access buffer buffer 28229
record interval role value field rollback cache metric report batch level token timeout trace 10158
trace port retry record user rollback index retry counter retry patch 36464
response metric audit stream channel handler 70678
port stream error channel buffer retry queue 40661
metric audit level index field 62343
value update record update user report counter status access stream 85232
status index server value commit table client server 15837
record port token level thread trace module status role 66445
access debug query agent patch interval timeout stream gauge 75514
buffer retry token audit host access handler access config query channel level access value 38176
agent pool timeout config 79205
level service cache status response server value field 99213
handler socket port value handler stream window window value port channel rollback interval 1969
schema thread rollback query 54218
value metric socket token value table buffer user access module retry debug pool 2707
warning table commit rollback index batch schema batch value token session 15105
buffer response cache thread buffer 5842
thread session socket agent request pool retry error schema interval commit counter buffer pool 27906
queue channel agent trace queue module 33685
warning pool audit response metric port level token host gauge stream access record interval 37992
server access module commit 96464
queue record access interval rollback record report response buffer 34296
schema field handler trace stream service index rollback port rollback access audit 51315
update config client queue error session patch 87108
interval gauge client socket value rollback port queue 18157
module schema report socket level table cache commit trace audit 6890
server queue schema interval error 63057
server value gauge debug host interval server config status audit channel cache port 57908
trace pool commit channel value stream gauge report request service token interval 56596
stream stream user port request session host socket cache pool cache 91331
pool status query interval timeout host record 54575
schema metric agent pool batch response batch stream batch counter access agent level 25382
debug counter patch server token module interval response session socket queue error index 26437
interval role client interval status retry role stream response 61206
request query token cache schema status status role record server retry schema 16365
retry debug audit metric value client socket audit audit channel response level 59584
server config buffer host 34443
timeout role host channel module server table client 52685
update thread buffer port batch session token debug window 390
timeout thread gauge counter stream field level module record config counter metric record 74234
stream index host index role retry 92637
level port field buffer value query value module 82261
module window interval access host port status port interval metric 61712
audit gauge counter role role 98352
interval role patch rollback schema config 72244
cache client agent handler host token 96257
session rollback user interval retry channel client retry debug 71819
pool table interval rollback value config gauge 81955
response rollback audit timeout timeout pool value request 13610
module port interval service request value metric retry 20147
debug interval metric session patch pool server report value thread session 95744
server interval level interval gauge 12400
buffer config response config value query level buffer handler 67918
debug access socket response cache cache status thread 8807
schema field server role 20017
host access stream gauge handler client channel 41508
thread access counter schema role channel config audit commit value channel role access interval 78056
value host handler channel token channel agent 99035
debug record level metric buffer session audit token gauge server trace 45706
token host stream schema window buffer handler response rollback token user error level agent 53903
window token role server 77933
gauge host role index cache queue 98779
host retry cache warning config level commit timeout interval 85734
client field window pool user commit stream level port agent 79979
channel socket user session channel report rollback patch 86028
interval status server pool channel level token trace counter warning metric user 75345
queue thread buffer agent buffer session role service metric 8732
error window index error queue cache schema report 92987
metric thread update interval schema metric host buffer timeout token 18783
gauge session counter service server host server level user window port 31670
status report handler error field batch table patch session gauge port value 31284
config value interval schema pool 78420
query query request index agent query config table response channel user report 47434
session window interval server report error status timeout batch field stream host 42992
record metric host user batch agent 49576
metric access trace config timeout stream token counter stream 96989
value socket value field interval 81729
cache gauge user stream token patch interval rollback gauge debug server 95773
window interval token access 88919
agent batch audit rollback socket response 70601
service channel field host agent handler stream 38736
status patch index record table table token batch session 73476
debug error service record timeout 33104
handler thread buffer metric error patch field response interval record pool field 91772
metric commit index pool handler agent audit 73356
update request server config timeout table field batch port table 23273
metric channel port window level value response window table table 47048
audit commit record counter role interval audit record port agent level role 78678
thread debug update response counter patch rollback level 98292
record level value service window level token port handler gauge request response queue 39087
client request token config buffer 43436
warning warning report commit trace audit request config 39525
counter schema retry config report warning config query field 98149
client patch buffer client buffer window gauge gauge query index thread session 41739
pool user retry token debug queue port host socket cache cache channel 96059
trace debug session host channel patch stream level handler response error status 56100
retry thread index pool debug role config session gauge update retry 41646
table server debug status debug table update user 15753
agent queue value agent 72493
error value table table pool agent 81360
cache window error host 49006
config patch value trace 78776
cache client cache rollback patch stream gauge gauge audit module server 63362
user cache value value update rollback service rollback rollback commit error socket 28089
batch trace table role thread gauge debug access audit status field 51900
agent timeout schema error port client 10670
config report retry role rollback request 48225
value buffer access config debug queue record 98483
index schema client queue server config retry config request role server pool commit 66201
query buffer record timeou