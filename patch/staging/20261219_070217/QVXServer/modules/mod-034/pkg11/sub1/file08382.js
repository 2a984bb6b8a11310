# file 8382 of QVXServer
er role error 72956
index audit table status counter schema request 17020
batch server debug query metric 5630
access module session module gauge 40686
window batch access server role socket server status counter pool session commit value request 34432
role agent update user 65863
handler interval trace agent role stream user audit service counter window config 13254
status patch thread role table agent user role module port channel 32722
window error field pool 53068
service patch index report field rollback timeout request schema service user cache trace 47438
buffer index schema metric agent queue report queue access debug port 38038
field record socket retry buffer error cache thread level rollback server report 25465
value port buffer port stream stream rollback buffer debug handler update token report user 17845
port gauge user thread warning update cache socket cache thread token 47971
update role audit batch 12135
query error config cache queue value client update session 46044
update warning cache config window batch token handler field report config 70758
schema server metric schema batch query cache 90106
value value level patch interval pool request client field pool 81965
access commit user gauge 16066
warning retry query channel metric session window socket update rollback request stream 25103
access status handler rollback access thread rollback handler audit 80634
host counter service debug 1513
counter stream value socket queue error server thread patch 82327
report record channel buffer config queue role queue 49834
access stream agent response update rollback queue field 1542
report agent queue role user query window record agent debug port cache 41385
pool pool channel update pool 28391
queue timeout cache token request thread query commit channel value response 76553
socket window timeout counter batch queue handler response timeout user update rollback 8993
client timeout agent query metric gauge interval level gauge handler handler response module 92583
timeout schema trace warning window session server trace thread 42924
interval value queue token thread timeout client pool agent 45610
report timeout config counter field pool table timeout 74199
request role warning queue host host field record update rollback warning 42494
session error level metric debug 22070
error response schema field retry service channel role update update warning 52020
response audit server interval 58292
counter error host query agent 14963
window status token value retry audit service error 46396
record schema error debug 24405
update token table update batch 19353
error schema queue audit timeout stream port response 60903
retry queue interval buffer debug query host session port gauge handler 67403
thread rollback warning buffer 51455
patch error service metric commit queue gauge session gauge 5336
session port stream gauge agent value update cache socket patch schema field user batch 31203
service host commit token thread trace config 52049
pool retry queue metric module stream port status batch patch batch 24534
session metric service role cache window buffer pool rollback access host batch 12537
schema service field cache port port module status batch trace 88022
table schema window update host request debug stream schema 83452
level token report level service index response retry 76102
gauge token response host 99153
field status access retry record 9590
client buffer channel commit report 2271
config warning trace patch agent status commit role channel host server counter metric handler 22473
update port schema warning agent stream gauge request metric 45844
agent user schema gauge server cache response timeout report table thread rollback 88057
counter report batch queue field rollback 69868
stream window role server role window schema rollback socket table 28559
status handler trace field interval 29397
config pool stream table record request 97521
queue session interval token user metric pool commit table response response gauge report 28665
field cache host token socket 53703
pool table server buffer table 26882
batch field batch port agent level host field commit 22790
interval buffer request record patch agent server 67734
counter port interval field client patch config socket patch user batch port 79468
token metric channel gauge query rollback error role retry 24054
channel report trace warning retry handler buffer report patch interval user 54960
request user response access audit request pool 72456
port server host trace trace status agent client cache 22575
index counter response debug socket warning 7942
update commit service table agent module counter 53383
commit server service metric channel report status 35673
queue batch server error value agent client agent window 71592
record host field role report port patch value pool report user 83143
access debug metric access cache 1747
agent record commit socket stream timeout channel socket agent role 22068
schema error field rollback 57051
report port channel request port query batch thread status query schema queue interval field 91604
status server service service index 10221
role role warning window 21782
pool index rollback socket role 1366
record stream batch table interval server config debug module handler counter client batch window 90967
role request record window module request window handler timeout level interval 40638
counter agent value trace request commit access 77109
update field cache report response thread warning 82112
commit host window access debug 68691
trace channel rollback record table response pool error response metric batch index token channel 92397
agent port counter stream access stream 75307
host value stream handler channel metric 98274
user stream stream record 57113
query server index update handler agent report config debug commit commit buffer 31585
trace metric interval channel queue commit warning value queue 30317
buffer debug client user 42776
pool value commit config patch report queue schema config patch agent handler handler response 96959
channel gauge queue stream record queue query channel queue thread index handler 64224
gauge queue metric request field user socket config update schema trace audit 43104
role record metric thread warning 95571
debug window token response warning socket 2130
index access warning response table user socket warning query service table report 98403
module agent token window port handler role audit patch queue service 14119
counter thread retry token status token interval 26212
index error value session retry audit error error user 15910
session agent handler queue query patch gauge rollback buffer 36064
user agent user client status thread timeout commit agent client interval role 54593
query schema record stream 96430
host retry interval audit pool port commit table value session service error 26538
agent trace interval session retry queue window socket 11082
status token config value trace cache 6508
token index schema access thread 86040
warning response request pool rollback rollback 79669
cache config batch error warning session audit 52152
table module metric session server gauge thread field port 25821
server role channel role user 70885
rollback session timeout client 63985
patch port index schema value pool index socket window client client retry client response 43336
response patch rollback debug access timeout access retry agent metric queue module 12140
window role schema server gauge error socket metric value module 7463
query queue record timeout stream query handler record 19415
cache token role trace level stream config 85108
debug query value update schema schema response handler timeout gauge timeout rollback 12306
buffer user stream host request handler request 31752
field schema role cache config module user response index window queue host query rollback 16349
cache token module socket pool record trace update patch table 2189
debug record audit retry client response 17675
counter debug table session config channel channel role field error 83834
level timeout config pool trace field field metric query rollback counter batch 79235
server socket value queue handler query index 38999
index queue audit module module access cache rollback user gauge 14486
server handler cache index value 45206
queue update index config update rollback socket timeout token pool query 62205
metric response server status audit cache agent trace cache schema access access module 80994
interval module user agent queue 57115
stream record channel trace retry batch gauge stream value socket table 98716
batch pool user record rollback request client index client server 59564
pool port client buffer agent field queue retry trace channel 85830
debug thread patch agent gauge host 30310
index gauge token session stream commit user debug status socket level session record 46787
session stream interval window report request 21766
service cache socket trace status index session 62400
access rollback port value rollback socket metric buffer response 45943
socket cache host status status level cache query request debug error request thread value 44336
interval error patch patch buffer 16174
metric host server status index host field audit stream batch warning pool 32134
request request socket query commit field service debug agent metric host status batch 33063
socket cache warning client request timeout 43877
config field record client queue 52705
agent index agent update debug buffer host query error value host value commit role 66389
status timeout interval batch 1701
commit error error batch interval table status counter trace thread host level batch port 49599
queue request user client field window cache 51460
host interval port interval query port socket value 4603
index commit metric host server service cache 38729
table role service audit table rollback socket access channel port 16420
client role retry interval host debug config 91227
retry access port token cache record socket host timeout table 63385
config patch retry metric query metric window 13335
level role gauge timeout access debug queue response 52611
update query status rollback record patch module role schema 31892
debug handler token thread role error window audit socket timeout 73101
record module role window patch batch interval service cache 51703
handler warning table schema gauge index table agent retry socket 87387
update timeout user query agent warning handler channel 79538
server handler handler batch update audit retry status socket response config buffer window 29409
service level response module socket service agent update request batch 39682
error field index debug interval schema host access 47835
service access pool client rollback response buffer 86758
server audit buffer trace error socket trace warning field 63375
timeout schema request commit schema token gauge record request thread handler 92927
warning interval query retry channel session error index interval socket status rollback 27876
field token cache schema access schema batch role 23368
interval channel gauge client 3970
queue timeout error batch socket port 46460
request counter batch error server trace response index 65315
warning commit query channel patch timeout 62425
audit role retry user role error level timeout audit handler 43685
warning timeout level handler channel config role audit session request update schema user batch 78771
audit table warning gauge field host counter schema audit rollback role queue query 14568
request timeout user server index trace retry table handler 27047
role report port index report channel warning 33505
index debug debug value 64917
service stream channel response warning commit window socket status access 46425
module schema warning s