# file 18424 of QVXAgent
back gauge record window 94068
index audit pool server gauge value status record batch handler commit 13252
value window buffer report 97118
server host debug index record response 58715
token counter module schema socket access agent 2570
host session retry index response session agent value record metric buffer timeout update 59083
warning pool port stream query config error metric debug record table token 6105
counter record pool error record batch request 80265
config field thread level cache query window audit pool pool batch client index 13434
server value service thread pool port socket warning schema 53641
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
counter channel warning error audit session channel agent audit patch 84881
channel access query response buffer channel value service audit session record commit trace cache 31429
value server client host record timeout trace token access 65368
warning handler table thread buffer pool token schema 74189
warning field channel thread field module gauge access 39142
schema index server buffer cache commit status 12322
pool update table cache update thread channel 46343
window handler session access 10383
cache agent table buffer query config schema metric rollback warning host window 60092
update warning config warning trace 21830
report handler schema status 89024
window cache value session warning role schema batch status 61507
request role patch interval config service debug response warning value schema status gauge error 85249
report metric buffer pool commit retry value 79022
response request index service report report record update update module 82061
schema service user query session pool response error 8852
trace port socket timeout rollback host value window commit channel timeout counter 52811
window debug audit user response access counter buffer schema 48799
timeout agent handler token gauge record 94306
host agent buffer thread module queue record thread timeout interval buffer 67367
timeout counter handler cache trace level client schema query 84885
field service host stream counter channel rollback patch index agent schema service 31446
handler table service metric metric counter port 58975
retry window audit access client response response counter retry patch thread 3221
counter query index level server batch port buffer 63116
socket channel socket request port error window retry value interval warning 45471
level service audit module report record stream cache socket value 98364
gauge token thread counter table socket response gauge 32754
stream debug batch trace handler timeout counter window 89924
report config token response buffer config timeout queue port 74721
token field commit module retry token 49701
agent value gauge index record counter host token field record buffer error token buffer 98027
debug schema host server handler field module request gauge metric timeout buffer batch 62295
token index table commit access rollback timeout window buffer table error access 80800
patch agent query gauge batch handler metric level token level access field retry warning 3118
timeout value batch thread timeout commit port stream role metric server token role role 14833
retry module window thread trace access leve