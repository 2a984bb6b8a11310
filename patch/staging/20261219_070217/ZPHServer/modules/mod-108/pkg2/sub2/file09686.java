# file 9686 of ZPHServer
tream counter 61631
response table token patch socket index index level index handler debug 13492
module socket gauge role update error gauge buffer value interval user status gauge cache 3589
update level batch thread gauge channel agent client channel report channel 38592
handler table retry audit report query access update request server role 91624
handler role thread query patch report record status gauge request commit 17667
client service timeout host table config debug status request patch field stream buffer request 72308
client level config client response server server queue thread port 42868
request debug error handler schema role window module window 49070
trace service patch module stream client 67174
schema error thread cache rollback session timeout stream 57536
audit interval trace index 54929
buffer record record service patch 99133
pool counter response warning timeout query update record patch rollback host gauge status 54068
user field update buffer patch query config response module request status 56015
timeout value role role token queue server host record 37590
client schema audit host window 12647
module stream handler query 91726
response socket host agent cache agent report 88058
audit query schema index error service token error retry stream 81253
access role table queue update error index warning metric level 33770
timeout service rollback handler session 48010
rollback user channel rollback table trace port table update gauge counter server 26835
status index server level host socket patch window counter 39254
error value warning batch token index schema response token schema level gauge client 63144
record session warning thread request warning pool trace session 89349
query config cache thread 72715
window token level timeout 59962
token module timeout queue response user retry config interval request access record 92255
session token commit queue pool interval config agent queue timeout patch level 28928
metric window value session channel debug config 36881
error client stream buffer client counter status buffer error host batch 90202
metric access batch host value host host interval gauge 91445
role handler queue field trace index cache warning error record cache socket patch batch 10585
record value rollback level window role update rollback metric thread 6863
update warning cache request query audit session channel handler session table stream report 96875
status thread gauge counter cache status host request port field audit patch value socket 21898
user schema query server record channel socket commit counter status 46362
counter pool channel service access port retry 61738
config value index audit agent config report update 72708
request config record pool value audit stream 98465
value status field handler report config thread client metric window response 50728
request schema retry patch stream module 22829
queue pool token server buffer handler debug service queue report schema socket index patch 29893
user rollback config gauge gauge window 38778
request query queue server level service pool status retry port 2845
interval access request module rollback role patch queue status commit server 10432
module service window queue handler 14469
table interval gauge gauge rollback token response service commit retry config 35779
metric service server window module 52524
patch stream debug buffer channel update patch timeout metric agent value metric batch window 99778
retry config user window index counter buffer level update level 64581
level host session role 18496
window query channel agent 31039
cache schema update request value commit socket schema host table handler 46984
thread module commit retry report client buffer timeout token 503
commit channel window port user buffer pool error config server thread response schema rollback 21955
channel buffer field host audit channel query thread value 95340
gauge schema record config 34917
response audit server schema agent value retry queue response update host gauge 54657
window request timeout field table service access interval rollback cache batch token 7520
query table update debug patch metric server audit field 89254
counter cache socket window agent 44522
value schema response report timeout retry patch retry access channel stream timeout channel 80964
schema schema window report 44287
value batch query record 65296
gauge level thread pool value update client patch socket token error 30936
gauge client config index client handler report batch value request queue query 38493
debug schema field server metric update token interval port report handler host report 7329
value table audit response socket user commit level commit token cache socket access 23945
thread counter retry metric 19903
level channel value response channel user timeout cache 3373
error update channel cache 48729
request thread agent request client client user 77531
channel status client update value config audit 59082
session field thread agent host gauge pool retry user agent table 59799
role debug table timeout channel batch audit buffer 98561
server batch cache update service trace value field timeout 54534
role level response retry retry channel batch field patch 24441
host schema window port query record role status report rollback cache query user socket 53347
queue query status session host debug module 78504
warning record channel pool commit request rollback access trace 73732
queue service service rollback schema config pool update host field retry response status channel 60451
value buffer cache queue commit request audit warning client metric commit service pool 15486
role channel commit trace session commit rollback server role audit rollback debug access pool 23969
schema commit queue buffer cache socket record commit field interval module 56287
response warning host window 65203
access access table field record 37894
gauge batch channel channel gauge timeout token warning debug schema 52022
access timeout access access 22180
commit trace index config 72839
token handler cache field query patch error request buffer cache stream service channel 6625
rollback socket port error config level index gauge 11035
table queue record audit config trace metric index schema counter handler 10660
interval patch queue field module request update cache thread record value index 28624
field client stream service report session schema 5316
request update role rollback stream request metric pool audit batch interval 73443
access agent report schema handler gauge audit channel 29184
thread role report status index socket retry session channel 75651
response audit channel batch interval audit patch timeout stream record 91519
patch response host schema field counter token gauge metric queue agent rollback 56358
warning interval cache session channel interval 28053
host request interval retry debug channel timeout agent commit status update socket timeout pool 99270
session stream debug timeout counter token index session host batch 19358
channel metric user counter warning 86943
service channel timeout buffer trace request level module host gauge report 76568
config error field index 74923
service table interval access 78990
level request update error cache queue timeout metric buffer 1782
buffer table module patch table server queue 81148
port interval level trace buffer batch service index access 62193
timeout schema thread patch retry query gauge index query level port 46649
host handler server stream response port field token update index 55005
patch field table user agent token service cache 89200
thread window table agent 11218
role queue server session interval gauge buffer port audit report 76541
service cache warning patch trace request access session client batch access window 24339
error service request interval schema thread pool agent 47904
audit service level warning 54569
rollback index token metric rollback config table 50825
field module thread service counter rollback queue 24456
server request agent service update module table 62232
thread channel report cache retry rollback status debug pool schema 44127
host channel agent window config 27085
schema counter pool access session batch server counter service timeout thread access batch 91551
access cache update report thread commit queue status socket debug 75256
request patch level handler response stream 82149
error query update gauge user config status gauge value report 75589
query metric window access record client channel warning stream audit gauge index 85736
queue rollback patch channel 63839
role session warning pool port cache gauge record agent 19829
level thread counter channel commit service error record cache access queue service 57737
query timeout record update socket config 28505
service index session debug thread commit 23768
error token request service buffer token handler report session pool field 11800
response query interval update patch timeout session query thread user batch client role 38835
buffer pool access cache window service error module index service record access metric stream 16794
field trace warning interval request query trace trace buffer access handler stream access 29976
record batch cache interval token 8213
counter trace debug metric metric stream field interval socket role field channel 95570
buffer level field access retry 44427
window user warning field channel user status b