# file 7544 of ZPHServer
g 50747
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
level record handler hand