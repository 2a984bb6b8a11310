# file 13440 of QVXServer
window pool access record commit interval 23681
request retry interval stream port status request session 81097
batch table status status session rollback rollback module module status handler interval level role 82425
patch patch handler index buffer patch value audit pool 90751
token rollback session status role value access 91625
window response handler debug metric cache 36962
retry gauge socket table buffer field interval response field rollback token warning 12151
status buffer module rollback port 26914
access host interval field commit host 41136
patch thread user debug handler counter timeout record token interval table commit 21432
port module thread client index rollback patch window queue session 21991
trace interval channel status service socket session retry request token 39228
stream socket commit gauge stream 79977
update host batch service query thread session status handler schema error interval token 22887
channel error timeout role user record debug handler service 51537
channel socket service pool status table table 33422
host debug trace thread field 5583
gauge session update field server warning field cache windo