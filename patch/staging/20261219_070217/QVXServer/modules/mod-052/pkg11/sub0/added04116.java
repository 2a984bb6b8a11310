# file 4116 of QVXServer
er thread 21280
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
batch access module cache thread status port 3896
socket schema gauge config role retry debug server channel error 70224
server role update request audit role window response socket record 45706
error debug host queue role response 3969
window query status module 5338
update service queue service trace response buffer session config table token request cache batch 6139
retry port role warning record 61074
error audit index patch 42303
stream channel warning counter 80105
record commit table queue warning interval trace handler stream error stream 65666
warning update handler gauge patch config audit host level handler update index 83604
token gauge trace report response report queue pool warning 29802
token counter error schema service error access 52597
config error user agent query metric access channel warning 87921
stream window report error handler trace cache 31107
metric pool report socket channel table response report request patch response interval metric timeout 7313
window config report response record 6743
debug client response role port window cache metric session metric host server 92310
thread query interval buffer warning session counter patch batch buffer counter access 93522
channel buffer field stream session window counter token index record 37031
window config config queue report port trace service report retry pool record debug report 8723
module query port port service buffer module pool index de