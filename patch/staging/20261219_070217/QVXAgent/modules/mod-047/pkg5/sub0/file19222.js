# file 19222 of QVXAgent
imeout retry trace channel window stream counter 10654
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
query buffer record timeout 70802
request gauge batch window patch token user update 58460
audit rollback pool report trace cache report table thread queue gauge module 95169
config audit handler host query timeout timeout metric gauge warning metric 98389
port config server table service retry session thread token thread gauge window 14477
timeout request counter record stream batch field debug queue patch service port 55426
queue cache service audit thread index thread 69597
service role request commit server level 3079
handler module stream counter query interval token request error channel interval audit 38029
record counter channel level debug table trace channel level host 27493
handler client module patch audit pool batch batch value 41437
response debug index cache 41524
gauge session debug debug level server channel 86007
query window request field service host token warning record table retry value 43991
user request timeout status channel channel counter 58944
index user thread table patch 42170
schema client config module handler token socket socket user session report access 3314
client response request module stream service commit 88396
report role request module commit update role level 55028
commit timeout record batch port window rollback cache cache 26520
response status retry handler host level module report patch gauge 6636
commit socket port access batch service status 56428
channel role gauge handler status report request stream 85557
metric config host buffer access trace channel stream 69360
update timeout host patch server port value 47785
update audit queue gauge debug request schema 50895
interval client cache interval error cache record debug update 79826
batch record config retry server patch patch debug server cache 15751
audit batch index channel table gauge warning thread rollback socket session channel 62159
rollback batch channel gauge level queue server queue record field audit response field response 63297
rollback gauge access thread token window warning patch index schema patch agent 63939
debug buffer server config session socket counter table 96889
client service debug handler 83284
field host rollback client window handler patch handler retry session query schema gauge 42760
metric port index report 8212
handler handler socket session timeout handler 51100
field update status role audit response session index 2472
window audit token commit metric record access index handler warning user host 80454
update table table query patch module report error rollback commit 92313
rollback report buffer config 49376
field handler debug host request trace access agent patch counter pool stream 61041
token buffer schema user batch handler warning 96618
field level client socket 38506
buffer report client audit agent error buffer role commit service trace query 9374
port request pool report client metric table 8436
role status token error metric batch 77325
role counter error rollback query rollback index agent 19071
thread config timeout port port field report 38426
port response pool response retry pool debug access access queue batch user 56222
session patch update metric counter access request trace 1063
trace rollback debug query module buffer trace socket role access 26544
audit session config port access access field session response field channel window audit gauge 32811
commit config agent rollback retry 2058
response user commit channel gauge debug error token level access client table response patch 94238
index server trace trace debug buffer host channel config counter 95079
socket retry buffer query level user 46275
handler thread service level 81283
field module field module session 89987
schema request status session trace retry channel index error counter handler 63232
rollback role port pool patch debug server retry 62433
warning commit debug patch commit session 13070
access buffer thread timeout token stream module buffer host socket pool queue agent 87656
server handler retry debug field user timeout interval debug retry schema user 75182
batch access value update trace server server thread user role schema stream 48335
commit trace module repor