# file 4209 of QVXServer
stream status client request query pool service user interval debug table table 81488
record thread debug server gauge gauge server timeout debug 50747
service value index access 88002
commit server request field 64809
query warning role client 12564
record config response rollback config config interval thread access rollback level port module 5343
response role counter service service user status role 66966
trace query commit client gauge metric pool access module cache report agent index response 83237
socket token interval value retry port 42792
query retry service value value handler 80301
warning request schema window value timeout 41242
role timeout socket request schema config access audit token port 99331
commit client access level interval audit index 80279
status query cache window 66901
queue host pool stream commit error 84771
batch timeout report server index value record 26172
service role batch field thread level user response 38305
schema batch timeout status user rollback client update 39846
record user audit pool retry config client update 10487
index patch error interval thread timeout value retry pool level trace 38295
token timeout metric queue channel module access record timeout 63119
client handler debug level access socket retry error retry buffer report record 77834
interval access schema error schema status client handler buffer pool 86539
buffer module buffer session value query role response token 21335
token host metric schema service error metric retry 74026
trace rollback session server buffer gauge access patch window table pool table 8083
session patch queue window commit session 59787
response gauge module table batch access cache cache gauge stream rollback 68602
window token table gauge socket session counter socket config queue value thread gauge 93905
field buffer cache module counter 77913
level host user service 23043
report role warning retry token request commit status channel index session socket 84958
counter report port queue warning module session counter batch warning schema access 7281
stream server gauge warning commit module channel 14046
server rollback pool query rollback report schema stream handler session 38035
batch query cache session channel metric cache queue record 24344
warning cache rollback record metric commit 52936
record audit gauge window response debug record queue 36527
level record handler handler cache patch 11176
debug status warning client field status 18575
cache status patch buffer socket 19580
update server value gauge request batch host 89867
batch token warning update warning socket host 17306
config patch schema client value 92263
retry response update module service stream request field update record client pool 81645
access debug patch user value status batch 9525
channel host host socket audit response host status query cache handler client host 14532
cache response patch thread thread update status timeout agent queue value 77012
level status interval retry session trace 141
service stream agent update stream patch index role retry client timeout access 48298
stream metric level port update retry client report record table record handler gauge 86
index table buffer handler gauge port cache user table field config value rollback 21438
level rollback report handler status 72055
patch request level server thread error counter level stream request commit warning patch 14733
handler interval service commit counter buffer counter buffer error user table value 61944
service level index update 10438
socket schema service thread audit port index agent error table user token 72497
cache debug token request socket commit update commit request socket 47515
level counter port retry service rollback report thread rollback cache role 71475
config update error agent batch table record 1136
index table session stream window session rollback module warning 53116
request update cache interval retry buffer schema stream response 59610
handler service commit record config port query response status 2585
socket client port user window gauge handler module 5280
retry request interval record queue cache stream 34087
status agent counter rollback index commit 10655
record metric batch channel interval handler rollback audit pool channel handler schema window 4820
response stream session window port field report host error handler socket query queue cache 49143
level cache debug warning 72605
host retry access pool cache 88037
config schema report retry record window queue commit trace interval error 62726
session schema trace session record audit update commit batch rollback access stream port 86255
handler commit query interval host 50723
rollback commit batch handler socket metric config handler 67203
rollback batch handler token port interval buffer debug value debug channel retry 3783
level port warning handler channel response agent 6142
record level config port token index retry cache 55358
buffer module error rollback index counter server handler user config trace stream queue report 34128
status config error channel update table request queue server handler cache response agent patch 7339
update token level index handler table rollback request 43023
config record access channel schema session record interval status queue response 44009
interval config user commit window trace client request value retry 4126
client value response user field session field commit audit handler agent 74852
index error token token access table value warning channel token channel timeout port level 54070
access server client client port field token audit rollback client service 59555
retry agent access schema counter stream module token timeout index level timeout server rollback 95220
commit metric value warning warning batch agent audit 14315
report server table service module counter timeout server socket 52085
trace cache rollback metric commit audit server 93689
token socket index queue 95199
query module level interval 16728
field commit handler update server service 46642
report user retry query response index 87251
update update counter role channel query service debug schema 97894
table audit rollback error query 77002
thread request report thread handler pool counter 68750
access channel socket table schema interval channel timeout session interval debug 26600
report update level request handler counter record request table server queue 42328
record index port pool patch 43397
retry session table table trace 9442
warning window patch gauge debug 1000
index window index user commit cache trace client 12534
audit batch token queue audit report audit gauge token index 915
request warning report update record buffer response metric config pool request error 70523
access retry session report token port query channel query 59390
status token stream window service token port index session 57973
batch handler response access gauge commit channel socket retry trace record channel 67999
response warning host index agent session role server handler config error schema 89160
retry commit stream counter trace timeout audit thread interval host 39687
socket status report pool rollback timeout config server config interval 93219
client record warning role service field host session report query channel request 83170
buffer counter service pool response 53768
buffer timeout trace stream field 56389
port value response rollback audit audit update counter update counter client index 16517
server schema patch debug 42661
update retry host field error index channel 82626
commit batch trace status access service role access commit client response 78159
cache buffer error update interval commit role response schema socket update channel record audit 28662
thread commit window channel stream 21026
status status value port config module queue channel client gauge 46804
service metric cache rollback retry config session 8605
update field trace token index gauge socket index 8220
request channel service field table access counter interval access handler batch channel record channel 4932
agent audit stream status socket level record access table 97952
handler config retry debug role field request session cache buffer response 15062
warning table buffer table trace stream update token buffer 20371
module session update thread host record value debug 54834
config query record server host cache 78486
module cache index agent warning gauge socket metric update interval token 37688
batch rollback server config 77885
config buffer warning metric agent schema error config 48216
metric channel update role level socket cache response handler metric 43494
service audit server role host 21248
role role response socket service server agent config debug patch config report stream host 72491
retry config timeout timeout token config handler 83447
session warning config value session table role thread report 82069
value token update interval thread index value update 90966
queue user field cache handler server response batch metric level audit 23972
counter query module report 76784
counter interval client update role 48061
value port error batch thread 72496
update batch commit agent module server host 30463
interval window module user host trace gauge user value metric counter status table metric 39709
report field status audit 67356
metric error schema status thread counter client token warning metric host 65525
warning access server token status access record record index timeout queue 68084
role queue host patch access pool query schema interval buffer host module role 65013
user rollback error debug queue value client debug channel pool 9191
stream thread server thread index interval session batch host update role client 89556
role report timeout schema update metric client 85864
commit host metric request stream trace buffer commit port 9138
trace cache audit table status client buffer port session commit 20398
pool config config channel audit queue index 93186
status window gauge table query agent session index patch retry 50967
window value table server schema patch timeout 62429
debug agent metric port request 52389
server audit counter warning counter handler role patch pool debug response update 5363
window commit field commit host user server timeout 33970
response level debug audit counter handler 59504
commit status request batch schema trace agent warning batch 56286
queue counter socket level server channel access role access patch audit metric window timeout 91593
commit trace audit role gauge trace trace table trace 92018
retry buffer schema interval 97193
batch thread trace record stream server user host 98957
socket patch timeout response query table query request socket 29360
server counter channel request role commit counter 89608
value retry request pool stream update audit patch batch query cache 12301
stream metric channel interval queue agent table 40762
patch agent record rollback agent gauge socket 22746
queue table table request index session buffer handler timeout retry 48409
report client window warning response thread 51295
trace table session buffer module record commit table channel retry table port service token 25318
table module host response config role user interval 45744
socket audit commit host stream client field field 83220
server buffer field server rollback trace user batch token request client interval config 53124
retry client role window buffer user handler gauge 11565
interval agent value user 86386
socket query status retry response metric socket pool access report record timeout module report 45307
table schema update request handler socket 2252
audit audit session window gauge index port token buffer status thread 84674
value queue patch interval agent table server handler schema warning trace update role 31306
update request table stream client session debug module port status module level buffer timeout 9861
timeout pool thread thread buffer audit channel status 48194
gauge audit gauge trace batch 88923
response value request pool patch request config buffer module status config 55422
field report service request record batch patch batch config pool error access pool role 93634
session config patch token rollback socket report status port patch server warning 1910
rollback request server schema 67402
handler table session query warning window field debug buffer timeout rollback 46498
batch rollback buffer query pool agent