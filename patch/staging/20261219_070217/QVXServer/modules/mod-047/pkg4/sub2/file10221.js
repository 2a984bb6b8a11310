# file 10221 of QVXServer
vel user socket field interval table session report server 1883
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
window report retry host gauge record queue retry table channel config report q