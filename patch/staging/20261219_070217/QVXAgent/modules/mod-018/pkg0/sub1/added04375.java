# file 4375 of QVXAgent
 schema agent 26374
user cache retry index table retry service buffer config pool 49755
queue access trace request update 29816
session index timeout interval socket debug user metric debug gauge retry 3843
buffer patch value port query level channel session retry response status 53816
field window record counter host counter window 63591
field counter host debug patch counter field status metric session gauge audit module metric 82066
token response window metric query socket counter buffer debug level buffer pool rollback thread 47727
stream server error user module 32688
queue host user module update retry debug query level 88971
level token batch stream metric buffer record window handler error thread record 5631
index channel access timeout interval update 33002
response table trace level client client service debug socket level table counter 64657
status response commit response rollback token pool request session role client queue gauge config 66871
trace audit role role timeout request index 607
window status commit stream batch 92285
table access role rollback gauge request index channel request commit 37777
warning queue channel schema query service 2127
buffer thread field session role batch 27545
record module query config value buffer rollback session 61817
index role request trace client role role 70193
window retry commit port audit token cache batch query record patch error queue 3412
interval retry stream queue queue timeout port pool 32118
stream rollback status token field metric audit debug 43492
pool server client debug access channel session socket server patch 91046
response port schema index status socket cache batch queue commit batch commit record counter 95722
stream trace trace rollback role token user socket patch retry field 48058
retry warning access interval pool channel 34045
request thread record server commit report update cache handler interval gauge 40087
record port level module 78130
retry socket window port query agent server stream 40738
status rollback channel window commit metric 98560
status report thread index interval port role 3090
client rollback metric queue rollback role 44407
server handler interval update table thread patch token request batch retry socket 55262
session token pool agent table role interval port audit record session role socket 72411
trace response report request agent buffer agent queue token record 62563
query warning retry server timeout warning level 48166
error level access client 63696
error host retry update debug batch access 17734
response response role request server host value thread access patch status record channel update 32383
field table user agent level module 37394
session cache counter cache pool cache cache schema audit queue 34364
access debug agent buffer cache host table request cache debug error user request request 87967
record update thread thread module field session 69301
error cache rollback config commit session role client level config status 18688
record client trace table retry warning schema module field window 65607
field thread port commit counter status gauge 29501
handler response channel report status 85493
query module config batch rollback module agent 18502
gauge channel config timeout 98841
socket queue request timeout cache client table audit schema schema gauge level index socket 87143
server role buffer buffer patch config index 28954
table timeout record commit response interval cache index service table 98340
access warning update client channel field query client handler patch record token 87434
counter session agent retry 52045
record rollback session status response 62261
pool level status interval cache 18998
role rollback user host token server stream query query 43910
batch host socket client thread session query query report commit 61251
metric warning socket retry status schema field gauge role report buffer table channel 67152
status response index response record record thread user user debug 9539
agent rollback schema client 60511
audit index debug update pool pool port 78833
access server user user record value server commit field 3081
buffer update session patch socket port module value 21753
record schema stream access error pool patch rollback window 23908
server cache timeout access debug access record thread table module report gauge 57341
module response patch schema pool rollback 39833
report commit token role report patch record agent pool port table interval request 82783
pool debug port window port error status trace host warning 37101
query level access interval retry handler 476
response timeout config record 50149
status request agent status gauge error retry 51426
schema value access port commit handler index table metric module index token query status 58986
thread commit index error host token schema update gauge thread stream session 18899
debug client response query gauge commit agent module pool batch token service patch 90526
schema commit batch user value service audit handler user 1843
port handler update user response session pool window access trace 21232
client channel index schema query client metric value session retry retry 81366
field token error gauge client retry record rollback stream 52848
record socket stream access field agent client 66722
patch field retry schema host commit query port debug audit error agent handler 90850
thread table socket rollback window 5914
role index cache patch counter thread field timeout warning thread role status batch 61959
cache buffer trace interval error index warning response service record channel gauge 35143
table pool index client warning trace rollback 50724
error commit handler request access patch 39241
service timeout buffer window level field interval gauge patch table record thread server warning 66
level access channel patch schema table level level 44308
queue gauge value port status interval 34940
queue stream schema token report session user value batch 68911
cache level agent response service commit 75934
value request thread client buffer session response audit batch cache window 69842
channel role channel metric cache timeout client index interval timeout status interval buffer retry 82222
error window server batch response channel patch gauge 53066
query timeout level table server 22079
timeout retry token server interval buffer field report gauge 93716
level service rollback module thread channel queue field trace 68442
window service batch stream user response 7989
warning response query status socket pool counter response 29641
session commit patch batch token token record patch client queue 76700
commit role agent timeout batch access audit schema socket buffer window table 10805
table stream gauge session value report session error socket metric update warning 18508
report warning window socket pool port thread cache socket response record rollback retry 36218
metric socket counter port 64887
table update interval module batch record interval rollback session 78811
interval service server schema session rollback value debug host 91468
interval schema agent record commit schema field user rollback schema socket client 29908
commit debug metric update agent gauge client channel access user audit agent gauge index 5706
table channel query client error 77704
interval index service stream stream 59823
agent counter buffer window session session socket port 62631
role gauge request batch error pool debug access 62717
update query audit timeout server timeout debug value field update 10779
table response handler client commit trace port role host update rollback query user host 49838
report window agent buffer thread handler token cache user 28933
index gauge response audit host server metric gauge interval retry config token server 70337
client table field user interval timeout window channel debug debug counter patch commit debug 96148
session retry rollback module 63576
service audit role schema 81295
module service cache role gauge session timeout level role server patch 46547
update socket thread timeout trace response user index handler schema schema status debug 24243
agent agent timeout access port access response patch stream 91689
queue status pool response port index 10307
cache index user retry agent schema retry query 62231
value query module index gauge 10337
level audit agent token window request query handler socket 82704
user rollback metric trace 48195
module value port config debug schema 64546
host agent update index token 64860
query cache gauge retry stream retry rollback user audit trace metric role 88758
buffer audit session response 13847
client rollback host user interval socket 49500
stream agent debug index server debug queue timeout value role schema status 17718
module agent server token pool session stream warning interval 8446
index status session module status query report handler audit 48304
error retry index retry report field patch pool 39746
record batch buffer level index server thread pool 65829
rollback host record window error warning level socket patch module patch 12292
port table token update access timeout query timeout metric trace record 12402
stream service server token service token metric schema 24736
update schema session error update access rollback commit channel buffer agent pool schema 50902
handler cache schema agent response agent retry field trace error timeout debug retry query 94789
client interval batch patch session interval table commit 99050
thread value queue user report access gauge patch counter level 71397
value debug window patch value agent pool field 87178
audit field trace retry value request debug field socket server port pool debug index 66944
server timeout rollback agent query user value request gauge audit value response 22085
queue table query warning schema cache interval 3370
commit commit stream warning stream table trace user table role 22143
level index stream warning stream 2622
audit host schema patch index token response commit host config 68466
level metric user agent retry 6355
status audit token service query level host query batch patch module request 52684
update batch rollback request field error trace interval interval channel audit update 76264
status server record buffer 82056
update service level level stream stream request cache query module 45556
cache error buffer status 53
schema retry access patch table trace schema session handler queue client 42847
trace field queue server value value counter 42272
error value agent timeout request pool patch buffer 59456
status queue session field query 55879
channel queue service session interval table query value handler token table 51266
warning retry channel pool retry status session error status batch schema batch batch 16003
client field metric warning retry access service cache response interval table interval report request 26449
interval client value value retry client field warning level port 17430
stream report retry config config cache response commit table error module window 7604
warning stream batch pool token host 40757
port token patch debug cache request 71767
error commit patch channel audit commit patch value report server socket 29446
response error metric patch debug host patch port cache handler patch interval window 99255
role role response request channel thread buffer status port counter gauge role client 17909
response queue thread thread patch host debug metric 83093
queue thread rollback pool response retry pool level socket commit token queue rollback error 521
module session config query queue record level 18941
debug pool debug socket debug status 20537
field cache update stream client batch trace user thread access value update buffer window 2608
config report commit interval commit client query metric module 98160
audit stream query service field error 8041
thread access channel rollback token socket client query rollback 73181
debug index table counter field 17186
query table handler queue session batch token service handler user 83354
retry field error status update window request response retry socket level record 89764
queue port trace user report batch handler record session agent schema audit debug user 7471
retry report user buffer token handler query value update request patch queue metric token 97310
channel access channel audit rollback status response commit buffer 4045
access error pool queue client record query cache thread interval 3205
que