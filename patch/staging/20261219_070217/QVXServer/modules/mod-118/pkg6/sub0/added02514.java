# file 2514 of QVXServer
nterval 23065
index field table service timeout module handler gauge retry update status commit thread batch 65896
interval stream debug access access socket host agent gauge buffer field trace 88354
schema field gauge table thread commit user thread trace stream response socket user 90050
record role user buffer module port audit buffer metric metric role service queue 66720
session timeout retry token gauge session record agent metric 56268
queue host module config retry stream error interval index rollback 28821
error query user server role timeout port window 56489
window trace access counter record request patch trace 97670
timeout value commit retry service channel field port patch schema debug audit access update 40139
update schema role request level thread token window user retry role 67050
request config counter update host host index audit report 61738
role agent batch token agent client 83606
response agent record client stream commit agent warning handler index value port response 74645
rollback index config channel 28152
status update record socket client audit pool server host 61851
token field level handler value record buffer request service role rollback 12205
field timeout schema commit 25975
stream table port status error 43413
value thread error audit retry retry report commit config thread window rollback role request 76462
channel response stream handler buffer 50611
service commit level service socket cache metric timeout server 22957
cache debug level timeout thread commit host counter 31967
rollback host config channel handler request index query warning level window 55587
debug handler metric metric field socket user socket host trace trace pool 49547
user warning rollback host 57691
timeout index buffer level metric patch schema 92806
trace timeout role status commit metric response 64189
timeout error level interval module trace warning query trace 9584
server agent trace module config 17183
token patch thread field report metric user trace schema pool metric retry 53709
schema port field buffer report 65820
server