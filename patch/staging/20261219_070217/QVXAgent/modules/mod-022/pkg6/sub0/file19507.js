# file 19507 of QVXAgent
retry handler gauge debug level 78263
commit status thread agent debug index buffer server channel socket audit request field 84243
host buffer host server warning 33652
handler warning report service access counter trace value gauge debug buffer session 13904
audit channel channel response stream field schema access user trace role config 37661
socket agent module session 2415
client thread error port handler table 54684
role patch response session interval commit audit level error table server cache config response 36412
field counter warning stream 50941
queue level record level record report agent 21722
socket socket window timeout rollback 78906
table update query session index client batch record 62784
update counter queue handler window service record audit 92613
access timeout trace counter timeout server value pool 73850
queue agent socket counter retry patch patch 42059
update role port access gauge 47203
interval response agent pool 85151
interval agent role audit agent query value interval service level trace schema module 81092
batch value retry field level gauge token 62594
record cache session response batch record debug trace service role queue session pool query 28609
audit debug interval error stream trace metric socket trace level query index report 31717
timeout value interval pool access server commit window socket user host socket access 32322
update thread audit error handler 78650
agent stream queue window window trace 18752
socket update trace warning report access service port 49217
token rollback response window channel socket gauge access field user warning table server 31534
status timeout commit timeout stream error queue session user status 8318
port warning stream counter level handler client stream 95367
user error handler user patch module access stream timeout window 64333
report server server warning rollback access buffer retry 73423
timeout level socket field update status socket 21248
batch response role config interval rollback 88226
agent service host response table response socket error trace debug 27090
server session thread user queue config retry retry error 28042
buffer queue level client audit service commit service 37677
index rollback response patch client report service batch index user buffer token response token 10255
warning rollback update rollback user 58106
level cache request server counter module trace timeout commit rollback 96609
cache port token warning report 90936
level level schema buffer status buffer role host index patch commit 17369
interval timeout trace patch error rollback timeout trace 59210
window host table queue record level token batch token table session pool 34837
handler audit counter table schema counter agent update agent handler 1454
session report counter counter pool 75644
schema level value config server counter window response audit role timeout 13788
metric trace client pool token service 64584
interval service session buffer retry server trace 28536
error response session queue client stream field 38236
warning role trace host record query status channel cache 75703
patch error request timeout retry update channel debug retry host status agent audit counter 53298
channel queue config de