# file 12634 of QVXAgent
5054
report record field audit socket channel query error channel audit role port field table 36329
pool pool status warning table user user thread update batch access request module request 13471
error service handler counter 77921
report retry value counter role channel gauge batch 90977
record gauge report client server 39690
patch handler warning window socket commit retry rollback client module query server 60837
host warning agent metric 45485
request gauge query role queue retry access batch user 70173
config module response port retry value 93026
session timeout query channel query 6659
trace handler schema schema port role commit level 86216
audit audit port table query commit table status token index token socket 83385
module thread query update host 27121
report client table window agent 25134
patch report server error socket rollback server value cache query index status client level 88150
response port request module counter buffer host commit request request status service pool field 62993
value patch retry timeout channel schema handler table port audit access channel commit 39415
timeout window cache warning service rollback field debug token retry port interval module 72609
session host status buffer access role report query 72341
query field status audit thread port thread debug socket 54830
debug stream schema trace response role 22374
audit commit token user role queue token 26033
thread record handler module gauge report pool trace 86633
agent index trace queue service thread request queue audit counter update thread 51965
server stream rollback counter buffer query port 30995
user batch value user buffer status schema stream 4396
user access counter service thread retry stream socket record request session request 80972
port config error field rollback patch queue token timeout config warning debug update 65990
batch metric response update 40949
response schema gauge module warning counter buffer socket record 81982
client field batch debug field rollback config user record record debug query timeout 96984
commit schema patch retry 66831
role stream gauge status schema request metric gauge field client module stream 87141
access service pool gauge config counter user session audit thread update field 92646
pool record warning report timeout interval request buffer service metric host status module record 12152
query response host error stream warning value 8888
role handler update schema 46713
session counter pool request session role query field cache queue request response 67707
token gauge buffer window session 40788
stream socket retry table value role agent commit 55626
token level server request commit 77019
counter module patch audit handler interval commit gauge host agent index index record trace 19995
field stream field stream metric response interval 6058
response report session window stream session counter record field channel rollback timeout commit 92116
cache warning pool timeout socket warning batch port field batch token schema 78577
role timeout window user token user channel role gauge 77296
error timeout index warning client counter metric agent handler timeout 74099
timeout status response counter schema 54556
update counter pool role socket host stream schema 57679
field error field table window audit user port request 22675
thread pool status table module pool client status 68987
retry request stream update request trace debug port config config service 75049
counter warning server commit commit role value 39122
schema query level level session error host service status token report report access 23013
commit table table debug batch rollback debug 45596
patch socket buffer schema schema rollback commit gauge timeout interval module field channel index 44361
access retry table server schema level rollback query role 67450
error thread server metric warning update request report value module 45822
error session host table 60224
retry rollback gauge update index batch error record host session record service socket config 34532
queue retry interval port table queue gauge rollback 76790
token value server request commit commit buffer 83487
response role commit gauge report request record debug 28024
client interval patch query update buffer field token counter 15927
query table trace gauge config agent client response schema 65544
interval index retry update agent report thread error 51094
access channel config host buffer interval socket 7790
audit host record warning session token rollback channel counter server batch thread 8465
warning pool schema counter queue cache interval patch 50414
pool status queue stream debug commit value 75883
handler buffer counter cache commit 60908
stream update config channel batch rollback queue role server 6594
channel user error module query update 53220
host window buffer value counter cache service index patch host 3552
report request debug token index 44191
status channel query timeout access timeout server host report record server patch client 46848
buffer cache counter audit rollback stream batch role patch window stream gauge agent 85035
cache field response cache update retry gauge field audit metric access gauge service 62616
field server table counter 72151
batch field metric access level debug access trace handler request error buffer buffer 69342
user channel record query handler config record socket report response query window 96684
rollback schema level config channel record index retry batch window client retry pool 16781
pool interval commit queue response warning buffer socket server 70436
table schema field cache 85705
thread retry gauge user trace audit metric thread trace interval audit metric rollback status 64376
pool record record request module channel access index debug response 26018
commit request buffer response schema user 12042
audit counter token batch role 36994
retry agent audit response port client response index rollback request metric report report record 77978
session patch level pool report agent 80443
query thread patch token stream value socket 52446
role retry user server rollback window 99213
schema interval pool field token handler timeout role thread report server host client record 23087
schema update audit stream report debug field 51942
commit interval role value batch queue token request interval handler service session buffer index 79197
gauge timeout commit request service agent port table report 84388
metric trace rollback gauge buffer rollback counter retry 61777
role level report status token cache commit module record 56676
update server status error field 61602
buffer buffer access debug 3871
counter cache metric commit thread role 76775
window debug token session request audit 24038
warning report report thread request value config error index 76844
commit metric gauge patch timeout token index field config commit 45220
request channel query audit server cache warning commit config counter 88760
handler config status host config timeout table handler server error 17166
buffer service level metric token port report value token batch socket queue rollback trace 37991
thread trace access service value table channel audit field response service 52498
module index warning batch 63160
patch cache window counter 36732
update update queue queue 44795
queue table window error host token counter table index config window gauge field 51657
response channel token agent window 60937
port gauge metric channel level port port report user 15111
host patch patch thread level warning 50307
host level channel role report report audit pool 96166
role table queue buffer request service thread timeout pool stream 44573
thread metric request channel warning audit 65552
thread debug retry batch client schema counter response 12650
audit update pool index query config debug session level user response agent status 79814
patch metric user client handler channel 42550
channel channel buffer schema metric user interval agent 4482
warning metric host token cache port server user 41016
client retry counter role pool 88115
port counter request response update server window 89107
gauge timeout level window table token warning metric table audit 92224
token timeout client value access thread 91769
warning config pool trace field audit batch cache cache server agent table 91903
gauge pool record token audit port server warning audit rollback batch update patch client 40753
buffer timeout session query role window session table 58568
service update retry access agent agent cache 17519
gauge access role report stream module record debug response thread module host update interval 284
rollback commit trace cache cache server 61780
thread record error level role update schema audit user request update query 32077
debug value channel field counter host value 33177
counter access access audit rollback 1951
debug batch patch commit stream thread timeout timeout update patch config patch timeout level 61149
debug request gauge retry trace pool buffer cache host index server report patch server 77054
rollback channel report module batch client stream batch access session 73730
role gauge field value channel client 5230
channel metric table counter window thread request update request 48205
field response metric audit error level metric cache config 24842
agen