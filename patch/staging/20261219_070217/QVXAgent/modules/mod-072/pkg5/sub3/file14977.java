# file 14977 of QVXAgent
 26802
audit channel commit field debug query trace level agent response 92808
debug request value retry commit query client rollback timeout token thread channel 97382
report interval interval request level value 20732
gauge debug channel agent access update trace client value user channel interval retry 53875
schema role audit token cache service status thread 81746
client value error retry token port pool update metric metric host service batch 82618
batch metric level interval metric stream window debug request port client request batch 32388
record record error commit retry update 43018
audit batch gauge retry 19356
session trace status update gauge rollback interval record debug 20487
status thread level session socket role user status debug 67972
gauge response batch handler socket queue batch batch retry gauge module response 32692
host index retry agent counter value window patch update request patch 80243
batch stream interval agent channel token role user interval index socket 15608
access level index field pool 30825
timeout module counter gauge interval role thread rollback value schema batch user 17935
schema schema retry window batch value value 95887
access session level module update report error 95949
thread table warning metric gauge module batch stream stream report 89476
report metric commit service agent handler config host 21690
agent session thread batch 91855
interval interval field access level cache value index service service server warning pool module 28635
audit thread commit rollback interval audit 30046
schema query gauge audit patch stream pool batch 89340
stream timeout index index thread 41133
session channel stream query interval server stream schema debug 83042
report patch buffer query metric error counter status metric socket channel 92808
role patch handler stream queue config debug access debug retry buffer thread user retry 70991
interval query server pool response error socket server 38392
window commit token request token module batch index update response request counter update pool 91158
batch thread query audit access channel warning handler token gauge token 79044
query query channel request queue session 53290
buffer module gauge batch index patch server counter pool schema pool value counter 4932
pool patch trace cache audit update trace handler token thread pool 53453
module response cache token update timeout server gauge batch rollback patch status 72645
window cache audit host cache counter query 75949
server status report handler 84748
thread config commit window 63183
module retry user service agent rollback record role status request status 26253
audit value interval response role gauge 39757
response service port server user thread thread 99472
client pool channel audit query rollback error 63174
table module stream token socket 96057
agent report socket counter 1387
request host patch query value queue patch 39299
table value value user user interval timeout session client window error timeout socket 7313
buffer gauge agent server report level field access channel patch 94533
audit field level agent retry user table session module timeout warning 91430
query client client status gauge access batch service batch 42263
channel timeout warning thread record thread value batch config 22511
level agent config stream 69224
module cache schema service rollback request level cache cache window record module stream 14234
socket commit debug table 52919
status table host error session index 42785
rollback service commit level client value access 57715
status metric stream timeout token patch retry 25743
client pool update query level schema socket handler record queue pool 81983
server timeout rollback channel error 94119
channel user query port handler module value 45468
pool metric field access record token 68108
session index record update update window interval pool table query audit batch record user 59253
cache host counter field schema gauge metric table status commit 48921
field update table batch port report patch thread window warning schema cache 72941
interval role channel request cache field table table agent retry cache warning schema 90337
level buffer metric client pool port audit debug window agent field 29158
access record user config request pool buffer port level update commit 90913
client commit response queue 31400
error channel trace report 26846
port agent counter batch access level user 91956
host table buffer field report 98551
handler access config stream 29179
response status status thread service role 98901
debug response socket role metric user value request debug token retry cache service 98213
retry field counter access query query queue retry record retry request client report 31986
commit timeout role gauge trace module level 9876
port debug access batch server host query 51852
patch port error patch host stream query role session retry socket queue level status 29521
token service batch record stream status response counter role host level trace handler 16916
host level client timeout 76560
service token client request 22813
schema socket client warning 24436
audit debug batch level cache gauge thread 88507
response channel trace window session host 27380
handler report session query 59924
gauge cache port update config update role channel 6597
level access error table schema 31332
token pool retry report user trace window 42366
update module thread cache query debug stream thread warning 1621
query index schema metric table channel error error server debug token 98283
trace patch query record table 92507
cache access level pool commit warning config access agent field 5084
server query pool client warning socket rollback token agent error counter 97694
queue metric debug host batch error counter 43424
level token report update index role agent 82793
agent field agent value cache trace session agent query error buffer 20139
thread pool batch record response 75461
table module interval rollback queue pool value host error 36283
gauge window audit field token record schema trace queue 9819
queue level user level server handler error audit pool schema response 88644
table counter pool trace schema audit request request 35120
config index pool window buffer interval response pool thread audit 62789
server patch access host handler index module role request status host 42276
index socket level trace response timeout token queue session 49417
table warning warning client window patch access stream handler counter schema debug server 19582
channel batch agent update query debug counter field window value thread 89748
interval table field buffer index field module channel cache handler 90100
cache value interval field rollback table queue 23577
counter status schema gauge error table timeout client trace retry 30620
request session debug module config pool response field 64508
audit queue module field 11062
cache socket session schema window status response pool role 21923
commit interval batch port metric agent value token client access rollback 13540
pool stream interval queue window agent record commit 9700
stream buffer buffer request level queue field user index 78556
response query trace query value 13677
commit schema schema query socket channel thread debug thread 18481
port window server response gauge cache channel 45055
access config thread commit counter warning commit request 18472
token gauge session value response commit access service record audit status request schema timeout 68657
handler queue debug audit thread request window report host client host 51804
update agent gauge update record table update handler 60461
interval metric stream level handler role client query query metric batch report token 63829
agent rollback timeout audit module 85982
patch patch level index audit thread host field queue 37142
server queue thread token query access socket query channel 77885
commit token agent stream buffer stream service field window rollback warning 28572
table level field retry cache trace response stream request schema warning service agent 28201
table interval update debug gauge 58810
audit level value config service 47892
counter config report host session schema session 35063
handler query status update server token batch 95055
channel port channel trace record user value patch 45085
table client error token pool field interval index retry response batch 85242
module request buffer role socket window table pool report 50425
retry buffer table token client interval host queue window 20909
trace gauge server port host pool host request handler 6542
batch host host report socket stream value agent index timeout 49684
window error host config handler 34100
timeout response interval window report metric gauge value 75806
config handler commit debug server pool service commit table counter buffer 15005
agent status agent rollback metric request value 39946
metric agent record debug request cache client error error token interval cache update agent 73882
pool cache interval gauge port level table 6304
gauge trace trace access port error retry thread server patch queue retry record response 30685
server handler stream channel update timeout 65338
stream request commit counter schema status report error 87035
record session window table stream socket channel server pool report pool 13117
stream update batch counter cache token metric request session 58702
host commit cache status update handler response audit socket window 88057
request token user service handler index session service 29351
access user response audit response index token session error 80593
debug channel retry commit batch 48835
trace response retry client error config buffer socket metric table audit module 70357
thread queue trace counter timeout schema report client service handler client retry 21738
batch pool status thread thread client update response level record pool stream record report 89098
audit cache host queue 54841
channel cache handler port port status value agent warning stream cache config 71522
host counter server record user 24975
debug buffer level commit channel rollback stream error channel 61282
response token value report report module stream response metric index user query report module 39625
token debug trace agent timeout cache 24546
index port session query retry gauge ro