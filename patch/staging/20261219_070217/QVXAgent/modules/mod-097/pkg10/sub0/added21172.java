# file 21172 of QVXAgent
chema config user report debug session error 45217
debug debug level field 44308
record thread client host gauge user schema access stream update request module server 91820
patch value field commit 91150
token buffer record config value 97211
access client counter access schema 8204
token value batch status config stream config 73232
counter module channel update level rollback host 57690
timeout patch commit agent record token 64190
gauge module pool thread server field access token debug counter handler agent batch 72121
access port socket rollback 64628
table report pool cache module audit 44731
level window timeout interval 19536
timeout index timeout error service debug 71801
rollback debug handler module response response metric 28100
batch service port client pool query queue 67509
user rollback debug metric query agent gauge retry audit rollback 38445
buffer window channel debug token retry report level level status service config server 77492
value server timeout error field thread access index error buffer batch 57101
window retry stream record commit audit 59616
handler session module rollback client interval socket rollback error 88528
level metric level error rollback buffer queue agent schema record rollback rollback config 67892
queue user socket stream service debug module pool 23919
trace debug thread error 79779
thread pool access timeout level request trace stream config level metric 56587
warning pool response debug module cache stream value client retry access patch index 92302
handler user channel request client buffer agent field interval token channel request service 25635
status warning timeout value warning role warning schema 55236
schema access index response module 70386
commit trace session schema value role window status retry commit timeout queue trace 82210
table timeout field thread table request service 59401
batch cache index buffer record update channel level status 24588
batch request server module 30619
schema query update debug pool 86480
warning patch thread gauge request response host module status audit patch server audit session 88721
status timeout host record debug request value 89705
value thread window service response level stream interval server 15389
socket token patch access gauge schema 91079
rollback status service pool pool index commit window stream queue response metric client 45784
request server trace query 58650
host update pool status debug 66264
update field buffer field port session interval agent table error 20701
index counter metric report pool value 36840
debug value gauge user 40916
table access trace schema audit 22060
metric client commit report audit service audit socket stream trace request request window 2630
role user field schema host handler index role commit audit report 23608
role batch record update access access metric metric query 