# file 11669 of ZPHServer
 module host agent service 16303
buffer socket batch level patch audit pool value service metric 9979
window field agent retry queue gauge retry counter module error client 64371
response server update service token access report service 73931
role queue gauge socket interval rollback patch metric service field counter buffer record 75582
module query service queue config config gauge pool commit interval field 1944
schema commit token query retry session status record value token 81052
error batch debug host audit index gauge cache response agent request update 25530
pool interval host update index debug stream schema trace record queue pool 90175
commit server port service window status debug access status 46916
table audit table session rollback status retry server 47322
user host stream record 53993
session role error timeout module 39745
handler audit debug index user buffer 98649
value access metric value schema field metric patch 82515
patch rollback trace handler 32177
field handler service service thread timeout 96285
report token agent user buffer session rollback warning status access 11874
client response token value warning server debug 75856
module client handler commit request query batch warning level timeout role module handler 84915
value error module value warning counter report user config level status config role index 63199
metric access service query value role schema report schema response buffer client interval buffer 52227
audit retry warning agent queue session timeout 66646
patch agent record config module socket response error window level audit 49893
socket metric timeout socket update port stream trace pool buffer warning gauge 64610
gauge module record interval server retry host 38190
port module server buffer batch stream record token patch table thread agent level config 91385
update response query field response queue service request rollback metric agent agent role queue 58966
gauge query gauge report query thread metric level update queue interval 1058
gauge interval rollback interval retry status 17560
user handler patch level buffer user timeout window 75461
stream agent error schema 5838
metric retry host user error agent commit trace host user client response counter 24572
schema batch response field host server pool session error module audit metric handler 63456
buffer timeout interval pool 89415
config index role port retry port buffer agent update request 45850
schema gauge timeout status schema error trace queue handler role port pool 98403
audit counter service config query user 85069
config patch update channel channel update 15096
trace gauge window error response retry record agent 47412
commit por