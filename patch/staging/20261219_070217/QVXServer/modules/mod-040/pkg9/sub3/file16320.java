# file 16320 of QVXServer
7
config schema report retry record window queue commit trace interval error 62726
session schema trace session record audit update commit batch rollback access stream port 86255
handler commit query interval host 50723
rollback commit batch handler socket metric config handler 67203
rollback batch handler token port interval buffer debug value debug channel retry 3783
level port warning handler channel response agent 6142
record level config port token index retry cache 55358
buffer module error rollback index counter server handler user config trace stream queue report 34128
status config error channel update table request queue server handler cache response agent patch 7339
update token level index handler table rollback request 43023
config record access channel schema session record interval status queue response 44009
interval config user commit window trace client request value retry 4126
client value response user field session field commit audit handler agent 74852
index error token token access table value warning channel token channel timeout port level 54070
access server client client port field token audit rollback client service 59555
retry agent access schema counter stream module token timeout index level timeout server rollback 95220
commit metric value warning warning batch agent audit 14315
report server table service module counter timeout server socket 52085
trace cache rollback metric commit audit server 93689
token socket index queue 95199
query module level interval 16728
field commit handler update server service 46642
report user retry query response index 87251
update update counter role channel query service debug schema 97894
table audit rollback error query 77002
thread request report thread handler pool counter 68750
access channel socket table schema interval channel timeout session interval debug 26600
report update level request handler counter record request table server queue 42328
record index port pool patch 43397
retry session table table trace 9442
warning window patch gauge debug 1000
index window index user commit cache trace client 12534
audit batch token queue audit report audit gauge token index 915
request warning report update record buffer response metric config pool request error 70523
access retry session report token port query channel query 59390
status token stream window service token port index session 57973
batch handler response access gauge commit channel socket retry trace record channel 67999
response warning host index agent session role server handler config error schema 89160
retry commit stream counter trace timeout audit thread interval host 39687
socket status report pool rollback timeout config server config interval 93219
client record warning role service field host session report query channel request 83170
buffer counter service pool response 53768
buffer timeout trace stream field 56389
port value response rollback audit audit update counter update counter client index 16517
server schema patch debug 42661
update retry host field error index channel 82626
commit batch trace status access service role access commit client response 78159
cache buffer error update interval commit role response schema socket update channel record audit 28662
thread commit window channel stream 21026
status status value port config module queue channel client gauge 46804
service metric cache rollback retry config session 8605
update field trace token index gauge socket index 8220
request channel service field table access counter interval access handler batch channel record channel 4932
agent audit stream status socket level record access table 97952
handler config retry debug role field request session cache buffer response 15062
warning table buffer table trace stream update token buffer 20371
module session update thread host record value debug 54834
config query record server host cache 78486
module cache index agent warning gauge socket metric update interval token 37688
batch rollback server config 77885
config buffer warning metric agent schema error config 48216
metric channel update role level socket cache response handler metric 43494
service audit server role host 21248
role role response socket service server agent config debug patch config report stream host 72491
retry config timeout timeout token config handler 83447
session warning config value session table role thread report 82069
value token update interval thread index value update 90966
queue user field cache handler server response batch metric level audit 23972
counter query module report 76784
counter interval client update role 48061
value port error batch thread 72496
update batch commit agent module server host 30463
interval window module user host trace gauge user value metric counter status table metric 39709
report field status audit 67356
metric error schema status thread counter client token warning metric host 65525
warning access server token status access record record index timeout queue 68084
role queue host patch access pool query schema interval buffer host module role 65013
user rollback error debug queue value client debug channel pool 9191
stream thread server thread index interval session batch host update role client 89556
role report timeout schema update metric client 85864
commit host metric request stream trace buffer commit port 9138
trace cache audit table status client buffer port session commit 20398
pool config config channel audit queue index 93186
status window gauge table query agent session index patch retry 50967
window value table server schema patch timeout 62429
debug agent metric port request 52389
server audit counter warning counter handler role patch pool debug response update 5363
window commit field commit host user server timeout 33970
response level debug audit counter handler 59504
commit status request batch schema trace agent warning batch 56286
queue counter socket level server channel access role access patch audit metric window timeout 91593
commit trace audit role gauge trace trace table trace 92018
retry buffer schema interval 97193
batch thread trace record stream server user host 98957
socket patch timeout response query table query request socket 29360
server counter channel request role commit counter 89608
value retry request pool stream update audit patch batch query cache 12301
stream metric channel interval queue agent table 40762
patch agent record rollback agent gauge socket 22746
queue table table request index session buffer handler timeout retry 48409
report client window warning response thread 51295
trace table session buffer module record commit table channel retry table port service token 25318
table module host response config role user interval 45744
socket audit commit host stream client field field 83220
server buffer field server rollback trace user batch token request client interval config 53124
retry client role window buffer user handler gauge 11565
interval agent value user 86386
socket query status retry response metric socket pool access report record timeout module report 45307
table schema update request handler socket 2252
audit audit session window gauge index port token buffer status thread 84674
value queue patch interval agent table server handler schema warning trace update role 31306
update request table stream client session debug module port status module level buffer timeout 9861
timeout pool thread thread buffer audit channel status 48194
gauge audit gauge trace batch 88923
response value request pool patch request config buffer module status config 55422
field report service request record batch patch batch config pool error access pool role 93634
session config patch token rollback socket report status port patch server warning 1910
rollback request server schema 67402
handler table session query warning window field debug buffer timeout rollback 46498
batch rollback buffer query pool agent field config trace gauge record interval access cache 47023
module module request response agent debug server batch session m