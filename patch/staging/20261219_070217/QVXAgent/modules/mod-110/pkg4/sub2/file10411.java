# file 10411 of QVXAgent
channel index level server channel field server role 14550
session report buffer server server trace debug table module socket module access timeout module 4145
cache report thread error debug access 86091
value trace report index window index channel retry query retry service 6417
server queue host handler token timeout interval queue index query access module 79199
index retry socket config commit pool response handler batch debug interval 2515
buffer timeout table error table patch config rollback 32694
timeout audit rollback token gauge timeout channel error queue access 76612
response channel window error service service update agent debug retry server status 81912
index channel report value patch timeout 18432
metric interval service handler agent socket update queue warning cache host thread 75645
timeout query value request value port session config gauge retry request audit 81927
stream channel session retry value access 75433
port status trace value commit pool config commit commit metric 71645
debug debug thread server retry interval schema 57511
error user pool queue server window counter server status query 23392
status cache session socket value agent window trace 8445
status cache index user pool schema record config rollback counter service 7301
debug channel rollback patch timeout schema handler rollback config 21376
handler timeout handler patch cache request counter session value client service commit buffer 96461
schema schema warning port server session handler value service query status 41367
agent counter role response interval counter service access config 77794
agent record window access debug level trace module request client stream 5866
update audit gauge token patch value client 46064
commit host response client counter interval index window batch query module metric 70485
retry cache timeout server update field metric timeout 19901
schema report access access user module timeout warning 26823
module handler stream window rollback patch pool retry 92735
cache rollback index patch service commit trace host 28269
client server handler user window commit agent agent response trace error update 54574
commit timeout batch record status queue 79027
batch status handler error timeout retry index queue agent port retry 11350
user handler role token error queue debug query window server role 75033
server batch