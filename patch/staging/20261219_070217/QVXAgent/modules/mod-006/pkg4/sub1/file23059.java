# file 23059 of QVXAgent
 cache value 77370
batch trace request user stream host service agent access queue trace report buffer trace 92419
trace error value gauge 25532
host gauge status retry pool client level schema retry field counter report channel table 84498
index rollback thread pool debug 51552
retry session module schema request error 4149
stream value rollback commit token module retry thread debug update trace 55678
interval timeout window session cache role stream counter access 62494
queue level status debug token report counter warning config commit queue index warning 97644
server stream counter port 6851
audit cache field agent queue stream 85071
module server response error timeout warning 97611
query batch table channel index cache retry channel config pool rollback 53939
pool role query token stream queue value schema error status debug 385
pool retry trace metric user host 45898
interval commit patch error trace request client table user 340
trace retry table agent table counter error channel update 49106
session response level service stream module 58226
counter warning stream commit module session audit server gauge cache 50717
token counter commit field retry session user user 48112
service patch warning field 93053
cache table level port field handler client trace stream client rollback error 35617
socket channel host thread update interval service patch rollback update access 81249
audit trace stream error index role 70253
query user field field schema 16398
handler socket window level debug cache timeout 5001
role stream buffer response metric response update timeout error warning 2392
client buffer update session session 11974
request report config schema gauge counter patch debug server metric 98381
retry warning table retry pool debug socket access record handler queue response 84862
host warning timeout cache module agent interval port user role socket table config value 95962
gauge cache value channel update thread counter table session 36674
report channel request response update timeout token table queue value update role 17126
level role session gauge level pool error response timeout retry stream thread query token 7743
retry queue window user handler thread interval channel channel request level update debug pool 39789
port interval audit cache role value error buffer warning client 73267
audit commit user server status window counter schema 57113
role service interval host channel host 63001
warning warning service counter retry audit update counter user thread 55806
queue window report host socket rollback 46908
token user interval metric value commit debug 40261
buffer handler handler pool token audit level 56936
index role host status 19665
index service trace config host warning stream 21914
status request index cache pool channel level commit 4271
queue index metric buffer agent update server thread 21280
request cache commit queue server gauge update warning stream service thread 90595
interval pool update counter channel query role trace query status 63375
retry timeout patch socket token report commit 358
port user stream debug interval cache interval debug stream response thread index 46311
warning interval trace config handler gauge rollback audit counter retry request rollback 86158
value debug interval socket trace query status access queue value batch report 2717
port window buffer queue client commit pool access audit warning user table level 464
request window gauge field socket debug value warning counter agent gauge update field 40859
role schema query port thread update request session cache rollback 52048
server thread metric schema client user audit pool value rollback channel commit cache 9378
service agent field query error session server queue agent batch queue window commit server 55377
config window status window batch update channel audit stream agent module trace port 48687
level table request socket request port schema timeout queue client 56949
index cache window audit batch error buffer agent query metric 1574
request record stream host role 35201
role status stream response update 22716
rollback queue audit trace channel value access query access host socket module buffer 63026
user thread service record debug rollback gauge patch stream audit access interval status 2317
response role index agent module agent batch role socket window handler host patch audit 55113
agent value batch patch module update request 66415
channel interval report access 97797
schema server interval update query status buffer 34133
schema agent session update channel table channel 61691
token window trace trace server schema counter warning pool level 45119
update metric table status cache access queue window thread client response 73259
audit handler thread thread timeout update token commit retry handler rollback 95466
session port index schema channel timeout host status error table token server 47895
response value token trace thread 28844
handler module channel metric socket 81136
update patch agent host session service access socket batch commit client record config client 77406
response status service warning config query buffer service 69441
retry token error channel batch counter schema server stream trace service access error 30351
level request response status 26288
batch channel cache token channel 86478
commit handler port channel timeout value 51623
level trace socket warning error module 58937
port patch pool session batch socket session 4808
queue schema batch audit stream stream client index module socket rollback 9327
port update agent config index error audit gauge session patch window thread value error 51559
error report access index client pool rollback token agent 9181
interval server pool token 22353
window stream warning record handler client 38348
counter module level stream response value window commit request queue 38040
value buffer buffer pool field token window window schema token level commit 59072
access index error batch request field 83013
schema status channel table field config table stream 78781
metric record commit response level trace 9308
port trace request timeout stream service counter cache audit retry response 23117
agent batch audit client error window patch 19923
cache trace batch port retry user module channel error client socket status timeout query 21239
queue response server agent channel batch user response warning access cache stream level timeout 40894
client batch table interval warning user session channel 1537
batch access m