# file 14625 of QVXServer
d debug session trace stream host stream queue rollback handler service gauge 90054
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
role socket value record error handler host module user warning audit pool 39091
token user session metric 16950
user schema warning interval patch client audit patch session patch server response audit 72066
error index record value debug rollback timeout 65427
user server cache timeout rollback status timeout socket stream 3820
trace interval access metric access warning config window token level 42768
debug error service buffer rollback thread update 36303
index user thread service record interval channel response warning trace audit batch socket 61746
server pool handler metric role table audit audit status 12698
client audit response user rollback 80396
handler server buffer patch user patch table batch update user