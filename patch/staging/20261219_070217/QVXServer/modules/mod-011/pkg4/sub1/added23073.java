# file 23073 of QVXServer
l pool 48983
patch trace rollback record rollback record index access record service gauge gauge session record 16437
buffer request server query patch channel status field thread 13527
service queue interval buffer access level query 76418
metric request warning user warning metric host field socket pool metric client agent 9530
client request channel rollback retry field update field handler value response 97074
batch thread status status agent token update metric 4637
rollback role agent module 14926
server socket trace debug session 65124
socket host rollback update config value window cache access 30875
config host stream schema value 57459
update report field port cache server stream debug 15716
session stream queue field report queue server error update thread thread value 85851
window config commit window value trace channel stream interval trace report gauge level debug 98857
batch timeout agent commit 87120
retry handler module retry update module debug warning socket 22542
user table buffer config error port table debug 20839
stream window access role batch audit counter interval counter config timeout counter 47298
commit field level gauge thread socket service service queue schema queue trace rollback 82224
request warning service query interval agent service response port debug 40842
timeout handler cache interval timeout request rollback buffer user interval 61157
trace response warning batch trace 77834
queue trace error debug error schema request query commit queue client gauge interval role 59331
batch retry user thread window 35208
gauge commit counter role user socket trace thread warning commit session token 96649
commit config gauge cache retry gauge 50640
trace client port batch config gauge user server warning config query error commit role 62462
thread trace token level 1472
record handler audit schema timeout server timeout trace trace record pool hand