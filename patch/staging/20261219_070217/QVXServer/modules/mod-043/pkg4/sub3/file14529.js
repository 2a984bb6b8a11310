# file 14529 of QVXServer
a 53641
queue warning pool index module audit update handler 63266
metric port host query host update token session index trace value client 39355
retry interval user index warning status commit retry trace 69678
config service warning schema 70660
pool patch table index interval timeout timeout 62203
handler schema level timeout schema error socket module 31910
schema gauge access audit service value query 11611
warning stream field rollback status report commit 94729
batch query client report retry 26452
socket token port thread queue pool debug 85127
stream error session response buffer error trace queue 20713
agent retry gauge counter trace pool token stream channel request batch module host update 28839
server level role request service warning timeout client status field 94501
report session warning module pool 39688
cache response token cache host gauge response 19656
status schema interval config 16965
value rollback config warning server port module trace schema report index session 58438
patch client gauge rollback debug token window patch gauge buffer update record 96350
thread gauge value window value config module session request access timeout token 55605
stream token request gauge socket query 811
host module port config warning window stream batch thread service host cache 95553
window counter record token port service metric cache socket 92448
counter cache port client warning cache counter record value metric 79956
warning user server status batch 62497
query query host metric service error handler index port status server socket retry window 75247
table record commit thread status socket warning metric module field table audit batch session 21499
counter channel warning error audit session channel