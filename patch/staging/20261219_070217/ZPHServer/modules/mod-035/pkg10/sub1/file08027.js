# file 8027 of ZPHServer
ent schema rollback 92305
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
debug interval audit update patch agent window trace request queue debug session 