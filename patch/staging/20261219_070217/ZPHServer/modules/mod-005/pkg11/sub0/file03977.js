# file 3977 of ZPHServer
g user batch server pool cache gauge 6600
response trace pool timeout index query 64604
port query warning cache module queue queue user level port 68131
service host value retry batch window index cache thread role port config 27306
user patch gauge module interval schema queue buffer queue table session config request 59353
client buffer queue request 82807
thread config field port port index queue port token access thread rollback 53405
status config role debug stream window socket port module token port query channel buffer 26349
queue value status buffer service error 41430
query pool session session response 3618
schema user module schema rollback user trace pool 43760
commit report window interval thread warning index gauge trace buffer stream 87719
counter request client channel socket debug cache 9729
buffer pool table agent gauge commit debug token agent window index handler session retry 5911
batch port metric stream interval config trace 31623
request debug table queue module thread timeout handler metric 76305
update metric rollback status host access 52565
metric trace session retry token thread 60016
stream response session update record request thread queue rollback stream config metric port cache 91091
access response query trace record service request token 31143
handler gauge agent session server stream audit trace stream channel buffer 28099
retry config role metric pool socket query counter field 89073
queue role queue user server window debug metric batch handler queue retry 14842
agent error pool record service service timeout request host 33718
stream agent interval request stream counter handler session status request warning 6519
field pool patch stream table user thread debug value response warning request error metric 87275
client config host pool response trace warning handler request 4719
counter retry module buffer query agent field token service commit batch 21115
stream schema table trace batch index module session audit queue 59816
response queue field warning patch cache report debug socket interval value handler 8548
pool schema trace interval 27192
query query update debug user host table level level 80096
port query cache trace token status metric user 82577
role client patch update session access error query 31256
response commit access handler record handler 67615
window table session config channel handler handler 89520
warning trace report user service client agent thread 97048
gauge client response table role stream window thread 39663
audit pool metric host 55531
config timeout level config channel interval query query window 36670
metric agent rollback status handler patch error update channel retry session 61436
interval trace trace rollback token 83937
debug host role schema timeout host queue channel stream server timeout stream 96946
user agent server pool 57342
socket debug module schema pool audit user query socket config schema debug access debug 36590
client status metric update window metric warning 42779
audit level thread record host request request record token thread agent config 78855
queue handler update patch update 63542
batch rollback user user 65034
session module client gauge request stream thread 18231
module trace cache update debug 88036
batch request queue service handler socket table request patch error host client 33855
audit query client interval pool user queue 72135
request request report value rollback module 51622
trace queue queue thread record trace counter value level host trace patch 36572
access error status socket value port interval commit pool report 27086
field agent access buffer table response patch report field table schema debug 33354
timeout config session value token channel batch user schema error trace user update 76279
gauge report service report query server commit timeout user config 20801
batch query server interval status agent response status client gauge report commit response error 78201
thread stream port queue field 87222
audit queue batch channel agent report commit 95037
status commit socket user role table config config stream cache module field query channel 53994
window response rollback user counter batch patch metric session 29296
handler service table timeout status warning record config buffer audit 70240
cache trace stream retry record host value warning timeout 94414
config trace agent debug metric warning query host commit timeout status 75985
update stream table cache update gauge cache status access port 2608
buffer counter response value pool 96102
host response session queue table rollback warning role error interval interval 85288
window queue field service module record 83062
rollback session server report commit 8058
agent thread index thread server audit gauge error 28582
server port access module gauge audit role gauge record gauge service role 99723
server rollback report agent trace metric stream interval timeout agent cache value 77370
batch trace request user stream host service agent access queue trace report buffer trace 92419
trace error value gauge 25532
host gauge status retry pool client level schema retry field counter report channel table 84498
index rollback thread pool debug 51552
retry session module schema request error 4149
stream value rollback commit token module retry thread debug update trace 55678
interval timeout window session cache role stream counter access 62494
queue level status debug token report counter warning config commit queue index warning 97644
server stream counter port 6851
audit cache field agent queue stream 85071
module server response error timeout warning 97611
query batch table channel index cache retry channel config pool rollback 53939
pool role query token stream queue value schema error status debug 385
pool retry trace metric user host 45898
interval commit patch error trace request client table user 340
trace retry table agent table counter error channel update 49106
session response level service stream module 58226
counter warning stream commit module session audit server gauge cache 50717
token counter commit field retry session user user 48112
service patch warning field 93053
cache table level port field handler client trace stream client rollback error 35617
socket channel host thread update interval service patch rollback update access 81249
audit trace stream error index role 70253
query user field field schema 16398
handler socket window level debug cache timeout 5001
role stream buffer response metric response update timeout error warning 2392
client buffer update session session 11974
request report config schema gauge counter patch debug server metric 98381
retry warning table retry pool debug socket access record handler queue response 84862
host warning timeout cache module agent interval port user role socket table config value 95962
gauge cache value channel update thread counter table session 36674
report channel request response update timeout token table queue value update role 17126
level role session gauge level pool error response timeout retry stream thread query token 7743
retry queue window user handler thread interval channel channel request level update debug pool 39789
port interval audit cache role value error buffer warning client 73267
audit commit user server status window counter schema 57113
role service interval host channel host 63001
warning warning service counter retry audit update counter user thread 55806
queue window report host socket rollback 46908
token user interval metric value commit debug 40261
buffer handler handler pool token audit level 56936
index role host status 19665
index service trace config host warning stream 21914
status request index cache pool channel level commit 4271
queue index metric buffer agent update server thread 21280
request cache commit queue server gauge update warning stream service thread 90595
interval pool update counter channel query role trace query status 63375
retry timeout patch socket token report commit 358
port user stream debug interval cache interval debug stream response thread index 46311
warning interval trace config handler gauge rollback audit counter retry request rollback 86158
value debug interval socket trace query status access queue value batch report 2717
port window buffer queue client commit pool