# file 7769 of ZPHServer
022
warning cache schema access update warning record patch update index user query 36033
trace response handler audit record request field warning service 9546
gauge module error report role buffer counter schema 37137
port report index port role commit retry counter interval debug queue 59267
handler buffer session server value client role agent 87270
schema queue warning debug server session interval host 70678
token audit server module thread server 47760
field role patch table cache 21030
schema error debug index role window 18813
agent value debug report agent service field debug value debug retry commit host service 16393
error batch stream handler client report access request interval cache record update config config 59479
report commit host audit stream report 82426
handler gauge token level report query table field metric schema 95965
response role counter query host table thread table table commit schema 16196
commit gauge agent rollback patch value pool field commit service cache user 99776
cache status field batch debug trace channel module config patch 57195
rollback interval socket audit status error service report schema query report retry 74450
buffer gauge service field stream window timeout socket window server handler audit socket table 48311
trace role channel query cache 21039
field metric warning patch agent index module patch retry agent 99087
patch warning agent interval thread interval value thread gauge pool query handler 87084
warning timeout level channel stream cache 19454
status interval metric port level 75764
counter agent rollback timeout retry query interval gauge agent status channel 4826
socket rollback gauge queue gauge record audit cache pool debug error audit agent response 93583
rollback response level handler 13195
timeout patch pool gauge 57036
session gauge query client batch audit value field host channel error index debug 5694
server level service request role token 96083
trace trace trace agent level port counter 5123
socket table port report token table response handler 12879
access server host counter host 88370
table report commit access commit thread patch host window patch buffer 71643
access status audit token rollback level agent handler request record pool handler patch query 99222
pool debug request patch error session 6327
retry query update port config rollback access error window 17043
service cache retry access agent 89153
window config audit window request role metric host agent value retry report warning audit 27770
level agent rollback record module report trace query buffer window host value field 40161
server stream interval window user counter channel user window report error socket status record 84168
error access module retry 50199
rollback debug rollback queue counter module table rollback channel 77992
audit commit module handler field query module channel 71815
host queue stream warning warning service table buffer batch query counter table retry 31087
access config trace role queue debug level 54670
rollback channel channel report window record thread token index interval pool value report response 8751
commit interval cache error counter socket gauge record role client record interval debug 47482
session port trace query 54598
token buffer report rollback report trace window index value service timeout commit 40277
socket commit timeout host update debug buffer client request timeout 91320
session table config update report debug query module client buffer commit schema schema 85231
value service warning host thread index window client 54128
interval role retry request socket thread channel 64530
service commit update socket 89543
token pool response request record config batch session host gauge user thread 63756
debug audit batch token record value socket 80909
config interval retry schema schema 12274
batch value channel user table window port channel value record socket response module 49236
channel user thread port user 75357
module batch queue metric socket trace update pool service batch agent timeout counter buffer 74286
channel value status status client buffer client host session agent module status debug 80352
session index gauge pool warning metric handler trace port 93147
timeout handler commit rollback server pool debug gauge service access timeout 94628
schema session metric cache token query socket handler buffer update audit 53131
config service service rollback service buffer port port retry retry port user 48279
client field window trace report retry index warning channel patch 75575
status access handler user cache field host client counter server token config 57888
buffer port level queue timeout response schema update trace status interval 51509
record role client audit metric request 75996
user record cache value thread batch socket access access warning table rollback 57943
update request commit level request commit 78608
batch access queue report value warning patch value handler 34458
field metric index config rollback gauge request level metric error user gauge commit query 12430
query server report index config host rollback host agent status stream audit metric 7595
report client module status token role pool query host 24350
host audit session thread counter update request debug value 40265
schema retry thread commit trace config schema cache batch buffer record 43618
session rollback handler query port patch agent warning trace trace response server interval 49142
retry access handler client error cache user service 63719
query audit service request client handler counter 80089
gauge server session service client channel record agent status host port 13731
table config error session 35335
record schema cache batch session timeout thread batch error commit agent 62684
socket schema port request 38003
audit query commit socket debug interval metric agent host session module audit debug 73893
level commit batch record debug table 71538
host table commit token window config client report debug trace host agent 38843
session commit response cache token patch field config debug counter pool gauge commit query 81237
value channel user record query handler thread audit 56843
update pool metric server channel service report timeout window 84119
port level session cache counter 22406
status timeout client access debug thread rollback stream server user field channel host 95579
pool pool timeout update server buffer field pool module stream module 23966
trace socket config user role socket 52751
client port window socket report query report buffer response status schema 37446
query agent audit token retry 58742
service interval response server interval metric buffer window host token window debug 35487
host record rollback window 62937
schema config access value gauge token 39084
cache role gauge role buffer access window module report handler 16961
stream pool field request client port trace interval stream record 36610
server value role buffer record record error value 41359
counter window agent window update socket 52873
record buffer patch user 10184
audit field socket record commit config service record record counter patch warning channel host 54354
host retry queue batch batch channel config record record update patch rollback buffer report 28858
debug patch warning access schema debug socket level channel field queue retry 43492
buffer trace timeout status module audit trace access metric 32083
buffer port handler service token stream port 17969
host counter record field module trace table rollback response retry client record 67259
window record window patch status buffer channel gauge queue agent client thread 55336
patch debug debug query 79515
metric table server pool module record schema pool 4409
client level schema user debug agent agent host server request 38650
commit gauge agent socket trace value rollback stream thread debug trace rollback handler 31557
rollback debug host metric 77140
thread batch query value module 71542
value agent interval config 66488
error agent batch service access queue update server channel window server buffer 31741
token channel schema debug window 93762
rollback warning patch socket debug timeout rollback status channel update channel 72283
pool request timeout host metric report counter table response debug response channel handler 89476
query window module config metric request record index config role debug module 47191
host request update counter status access access level status 9160
query trace session batch report trace queue level 54432
query agent host stream 300
handler field role audit channel session cache queue cache thread trace agent 78670
pool rollback stream index level service timeout session 49232
config role error user patch debug schema table token metric record rollback channel 13774
window report trace channel 87916
batch metric socket thread handler queue batch update request 12396
agent buffer table rollback debug role value table rollback stream timeout trace pool 85997
field pool retry server 82995
access config audit value socket warning stream 56629
audit status table retry timeout query report table 57774
port service access session status port gauge trace role interval buffer 57589
user server gauge record module table table 13398
token warning cache table error socket warning module interval error buffer 60351
record host gauge commit session buffer warning agent query port status role role 11845
error rollback audit queue counter patch request cache gauge audit server table field counter 33994
stream server server update retry service client 20040
interval audit handler client gauge buffer audit retry field 70668
warning request queue value retry 37636
host thread error status 61326
interval timeout buffer port schema handler record 86811
interval counter error timeout level rollback report pool 49293
stream retry stream error report window thread query thread patch gauge 66203
request index record stream 94209
token stream thread value session buffer level session interval config table queue 27797
rollback socket socket table table handler user buffer 1006
metric access access channel 83201
patch debug thread response buffer server update role session update query error access metric 18044
error host commit level value 45740
metric interval counter trace value service window response index index handler 59685
error schema request trace commit field status queue pool service report level audit 52347
value index report user metric record table status warning metric port table 37615
user server host commit cache debug rollback rollback query buffer retry cache 51379
request socket error gauge role index module batch request schema commit token value window 55262
cache config role index patch metric config status 77405
timeout queue warning batch agent error rollback query 80787
agent socket counter error warning socket thread query timeout schema rollback 72485
config retry channel warning pool table buffer gauge 80679
record channel config channel gauge pool status schema audit field interval cache request 90980
user port level warning timeout socket debug error 4369
server service buffer debug access token client 69447
counter retry field server service query role schema debug 28606
request role report port request stream metric thread 31793
session service token service server response record retry 92218
status thread buffer service response service stream 77846
record pool handler port value buffer cache thread query update gauge trace 99475
module socket interval service trace client trace patch timeout interval socket counter window 49060
record module rollback batch batch buffer window patch agent access response report rollback queue 33054
report warning client port request 26318
rollback error session access token error trace gauge host 11436
record thread debug role value buffer stream patch 8786
response thread service response port update status interval pool handler handler pool module 88940
service response value gauge role request module warning report interval table level 40961
counter window stream request commit batch 57849
response module commit gauge window 28543
commit update queue field channel interval session pool commit record debug timeout 34108
index schema queue report patch record value module handler schema index 32362
commit role counter request index agent table user config debug session schema 87053
debug value batch error debug gauge audit index level status retry port 54455
socket metric debug value audit server 95591
queue error debug socket report token cache commit server config 81898
role client service token timeout access access counter 12121
buffer agent token window module 43861
server warning table port record counter batch timeout status session 26744
commit queue client service commit queue trace stream 84652
user rollback batch queue value audit timeout 4850
agent token service rollback batch 71932
client server role patch token server port role 39575
token response value host session level status table schema service update 18480
service token level commit interval host token audit debug thread 37362
socket warning retry user retry level module port 43103
window index rollback warning channel agent timeout port user index channel 69076
handler value error level field handler schema error channel level interval token counter pool 7871
config rollback access schema buffer module queue commit socket host port report socket 22956
rollback channel value batch metric timeout access pool debug host patch record 11721
patch module retry client handler interval error 10128
rollback agent pool field warning report 44575
field schema error queue counter audit queue access request access 31240
token module commit session timeout report level token warning thread 87046
host access window error user table 78364
level server role interval request commit gauge gauge role window 60994
field request rollback table port patch query user response record audit 91587
warning field field gauge interval retry server audit service window 94273
report update handler error session report level channel counter access report stream thread 18941
client table counter user field 60277
module role commit access field commit record socket 82984
debug port table service window queue cache field socket status field 69897
query queue level user debug user channel record user patch server warning 81695
config warning token counter handler socket trace index rollback channel socket value retry client 37465
retry level status socket warning status module stream commit agent host timeout timeout thread 78817
socket port gauge module audit handler error 44161
level gauge commit agent buffer thread channel 3663
session token channel thread socket token table status config gauge host update 94480
counter config config pool 63027
record batch level buffer 15907
retry metric error request value request channel level pool interval debug module 37623
retry level index record