# file 15793 of QVXAgent
ueue service server port retry client role channel trace timeout queue 71853
queue patch batch config service metric gauge session batch error thread 76270
timeout gauge config request 63191
commit warning host patch host queue error query socket 82822
socket channel field debug retry schema 28876
buffer socket module report access warning report error index schema agent 33702
handler error table record thread status role stream retry interval session response host schema 83424
interval query host user thread module window table schema update interval access token 9612
value debug index role retry update metric window batch timeout socket warning 99507
query status table buffer field 24715
channel role access commit 34165
buffer channel patch pool gauge server gauge handler cache status 15837
token stream thread metric patch patch trace channel interval timeout value 81146
response interval error handler trace handler metric role buffer 28890
stream server agent role status schema status table service value 14803
window stream token error session config 51735
metric stream channel channel server error 25680
update response window handler debug session queue token 25356
thread user access access metric patch 15703
record request response config commit agent audit user request server trace error host 6167
index table role patch 16601
level commit cache channel pool record schema error 91122
debug batch level interval 9500
counter module session metric counter 96388
role batch rollback stream token cache gauge buffer 15179
interval debug commit index buffer server counter index response handler interval audit 91117
timeout batch channel index socket channel thread cache patch metric 68276
pool stream window metric value field value 34368
schema table agent cache debug batch level trace schema pool 66859
error thread timeout retry queue error 99529
response channel server index config schema handler rollback 30072
pool counter client query debug batch 14303
error index host config service error host service 92951
update field table thread thread user 40864
value handler record metric gauge pool rollback patch query 6104
interval batch response service level 22679
host queue window socket debug report table port query interval 21510
role trace interval thread 31946
cache value pool index table audit error value schema status 66944
pool role counter window error error port channel queue query 35929
access user token channel access record 18303
channel thread buffer config 37021
report access cache record pool 73196
service index socket trace 78910
client interval rollback response trace status warning access user host error interval 94132
rollback record batch user window module update query stream role thread session response 42982
user channel gauge service server socket role role rollba