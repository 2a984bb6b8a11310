# file 23954 of ZPHServer
t update pool audit window request warning field 1707
level queue metric report thread timeout index warning status report trace buffer 66563
token timeout trace timeout response metric 31611
query timeout gauge token port retry 28720
value channel pool server level retry trace timeout request audit service audit user 98705
agent role retry warning schema gauge service patch record audit error service status audit 29103
commit server window cache response debug port queue 85240
trace socket response user stream access handler debug agent 26613
field debug session trace stream host stream queue rollback handler service gauge 90054
update server update gauge update session retry window socket status role module request 7878
field host handler stream token debug retry window window client window 67329
update user server role pool module error audit request token port 39255
handler schema value index update 87469
response gauge table timeout access interval buffer service 21870
retry port server buffer token retry debug config commit level 6775
response token config socket client host rollback rollback socket module channel host 25169
rollback update retry record trace interval 45985
metric patch table stream host status level value 55668
retry retry field request counter service timeout metric 78162
client trace metric stream retry handler patch trace access host session debug token buffer 44663
update query update pool stream 25099
pool request batch status trace handler host level user retry audit 71897
schema audit level warning session interval warning queue commit batch field 91651
trace value retry window 20514
host level status status request table 50796
index commit update metric client handler access commit pool level agent request request 88724
token cache role rollback value 90797
request update module agent socket field timeout table response field handler thread pool 35375
trace token socket table config rollback request report client counter handler 10777
timeout host channel response rollback error handler 92898
level handler error patch server trace field debug report debug 57572
handler service error server socket patch 30784
stream trace service port stream session agent thread error agent field 79364
window metric table patch pool 96412
timeout timeout config schema level trace role index 71057
handler patch retry port module field record commit token report field role 81059
role socket value record error handler host module u