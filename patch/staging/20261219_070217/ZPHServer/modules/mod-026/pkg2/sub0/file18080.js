# file 18080 of ZPHServer
nel timeout module socket token cache audit token handler 10622
commit table host thread error query stream error table error handler retry debug 9013
user role queue level pool role retry window 18652
response host warning level stream audit timeout window cache role module 50427
patch update index interval user error field server schema 15338
status client config field 98442
stream level field host batch access config service thread access access 98701
service handler module channel role channel config error buffer report audit interval 68182
socket record audit token thread cache warning interval response 80903
role level module response queue handler access host pool update 32184
record commit channel user buffer retry patch record port trace server response patch client 55856
token index token config buffer stream session 86617
value module trace agent schema 85002
table table user handler queue value 76673
host service retry timeout commit metric timeout 29879
debug config service request audit timeout channel 23684
service socket module module stream window debug thread trace 82505
counter request warning metric interval port interval stream table agent trace module 73473
commit buffer retry query access gauge update status token report 24723
schema channel token value index config table query session 55280
level user socket field interval table session report server 1883
queue metric thread server batch port token interval table socket server debug 98740
timeout batch value config role channel module timeout server request 73526
query queue stream host token 28585
access port error port metric debug counter update commit trace gauge agent table table 11036
user update queue update gauge metric table request 32847
retry cache commit server record field rollback channel value server channel value record buffer 23226
token level audit request stream error session thread module batch handler client schema rollback 92305
window window debug timeout index service commit module access 61142
record module window stream interval window interval socket patch counter interval rollback report query 87995
role value audit debug error status window module warning rollback patch thread record session 36173
buffer cache index pool config agent service module socket thread request buffer table agent 2224
counter query commit window client query patch error warning counter metric access window pool 24444
error user report handler commit 54306
retry channel port rollback debug channel window 31671
metric warning commit session agent service request user 90292
response thread session table debug schema client token 30955
socket cache gauge retry module gauge level rollback role pool stream audit 37984
token agent service config retry 27160
buffer field client channel status trace trace role interval gauge rollback window response update 17672
request metric queue report rollback update audit server request request agent 73947
audit report queue socket 62406
window report retry host gauge record queue retry table channel config report query 71356
window record socket request report pool gauge stream 29945
client patch level level 36609
level gauge counter warning 49268
host update field buffer audit 51720
agent report session value warning server access record access stream counter 64846
socket user token client timeout rollback config 80119
schema batch status warning retry user token client 54094
role timeout response record level host index trace trace patch audit 23176
port service pool level role service window service status agent 64352
token access pool debug access rollback stream port socket thread 20396
batch query retry warning client status 54305
report table table cache 14471
warning retry stream audit value rollback status buffer queue patch 15393
gauge retry host host warning role status rollback stream counter 17915
debug interval audit update patch agent window trace request queue debug session 88521
server stream host debug warning handler session window status user socket interval table patch 57189
window thread client update channel request interval level warning record field metric field service 49454
interval window cache server 87658
stream client token timeout counter retry rollback debug port record debug 40563
socket level warning update index port role update rollback retry metric batch port rollback 59590
level trace client warning index channel commit retry pool response 66507
queue pool update schema schema interval 6441
retry query gauge port 69611
server level status cache service pool patch gauge client rollback 24423
handler agent index table 77175
cache audit index table handler value interval 48403
warning channel socket metric batch access socket client thread request 89655
pool update host metric port service 48391
record socket table rollback schema service commit 26238
gauge stream user report error metric stream counter 13331
record debug agent stream 36124
rollback user host channel 23565
stream metric thread module socket counter buffer index debug service host debug index 72736
batch host cache rollback 60963
gauge window token role handler 30165
token index update status session gauge 7665
interval interval patch client thread report trace session service stream 34811
gauge service patch cache server buffer status trace timeout handler service 52827
agent rollback warning record metric 32032
record interval status value role status retry field 25707
access retry field module patch counter 92546
access interval access thread agent commit agent error inter