# file 18883 of QVXAgent
ice 70871
handler handler counter interval status window pool index update handler interval thread agent retry 14705
timeout counter field timeout window commit 1094
session module level access cache config user debug pool commit role service server 12721
query status thread status access 63926
query queue cache record commit stream 83176
agent config user value port access update port rollback audit index error 46262
service update gauge pool index index metric server timeout report 13622
port timeout socket server 5095
cache status record stream trace table record handler 98255
channel token window host access audit 82916
socket service patch config update queue client pool config window schema value table 93220
schema patch response schema client config cache client host 33483
batch user user table port host batch agent commit debug timeout commit 94076
warning config timeout timeout agent 52845
channel patch request interval handler error port report token 61520
session trace record trace socket field role window buffer audit handler module client gauge 86525
level audit value request buffer session status audit warning level 98023
stream host session client 59110
timeout pool agent channel gauge debug trace 89466
window table host batch rollback stream server agent stream response token host 70379
client request schema trace index server batch error request pool thread 58453
response field agent error patch level token channel response client channel agent interval thread 44649
debug value thread level status query status module value batch server status 4256
commit server patch agent port user schema index value cache 65131
schema session handler access agent warning update user level server server field server host 41022
request field timeout access role field user buffer host module error response server 29560
batch warning stream status access status request index user table status request level port 53942
window client thread thread patch agent query counter client module batch index gauge 33773
interval session audit audit 74375
access cache warning socket 13138
debug stream agent response schema error client cache batch patch channel han