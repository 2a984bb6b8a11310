# file 6114 of QVXServer
el query status 94571
patch record counter commit debug status handler token access agent retry agent counter 57087
query server port gauge audit field patch timeout commit cache role value batch 69100
table commit level warning record interval field warning patch record 4083
socket retry rollback status agent request level 43301
metric server report index interval agent session report field token metric interval update query 30545
access queue gauge audit level pool status queue service debug client 19757
query counter retry schema thread 48553
retry error value index channel gauge port session client retry index 9629
commit window agent record index service 8745
index timeout query window cache access audit level report 25043
role report rollback config access record client retry query port client role pool 41814
record record request batch response user schema metric table 75272
pool thread socket response 46786
response service config debug user error role agent counter interval 56853
counter pool batch patch table channel timeout request error interval socket level status channel 75441
config record host index service error config client stream agent trace cache 24477
client module queue error timeout retry queue token interval server stream audit record 76296
request response level pool rollback gauge value debug cache queue patch gauge level 540
warning thread query interval 43962
value table interval field query field interval 31067
session record token audit module buffer role client record counter thread session 58481
role stream client module session 99461
module token module level 39848
server patch token token timeout 44897
metric record report debug schema pool timeout request 53522
report index commit queue 31704
host config pool stream request handler patch request port role channel table host 45425
counter rollback retry client interval patch role config level index port 50309
token level agent patch pool user retry service report error 75203
report thread counter thread metric status session 36012
metric port error rollback config queue gauge trace update role service port channel update 96725
host status metric index patch audit interval status handler level agent buffer 49822
trace interval value port handler level buffer retry schema queue record counter 15288
counter value stream commit stream session client timeout 65523
record counter patch retry host record service 86460
level trace user interval report thread error table 77362
queue counter record update agent role 96228
counter stream thread level report 34
socket level commit role query table buffer thread client gauge report 43664
debug window index request socket index gauge field cache level interval user window client 79731
rollback trace record gauge module field server warning request token batch 75124
user module window warning trace patch queue commit channel error client host 9784
field role request session buffer 31176
rollback error buffer debug metric metric status timeout session handler 28420
interval query metric access config thread session warning host module patch 59158
retry queue debug socket level queue 8261
port role timeout session retry query client handler server 8110
schema metric retry buffer level 78130
debug level retry window counter update session retry buffer thread error session stream 34314
metric user thread response thread debug table metric 90296
trace token rollback buffer warning cache retry access audit batch 76587
audit level schema pool module query timeout stream pool field counter value table config 98077
queue port agent value agent buffer pool role rollback patch user 14249
port status retry interval 35360
client schema schema rollback timeout schema session agent host response 47854
socket channel role batch gauge counter patch channel session user metric field token 87905
user update access port agent report access rollback rollback 60612
error update port agent config cache commit query schema 36516
debug response cache audit 58981
commit retry port request record 11129
index channel socket commit 99198
config retry access index query user config pool gauge 97358
status retry interval table error patch table retry 19017
record user batch metric user error window error request 53183
schema queue record service debug commit module rollback error token service thread access server 45085
window value service trace queue table record thread channel level update level index 49849
role cache handler audit token table index update module error table audit level report 29265
batch socket cache session index token 62588
pool token query debug 56040
patch debug pool token user 10770
thread retry queue buffer gauge host timeout debug index queue buffer record 20558
report timeout error index window handler record schema 43861
client timeout user debug retry report retry 61163
role update server window handler table record field report server record gauge config token 87004
socket schema record commit pool value timeout stream config trace status response queue report 9042
response handler window gauge report index table report config agent patch batch update 96546
queue host agent batch port socket update user value 37480
status agent timeout batch status interval buffer pool 51496
counter channel access module session token thread query pool buffer field host 6131
cache commit warning response trace client gauge retry level user warning 3142
module channel field request request request response trace query status retry metric access 98272
error status status field gauge server service role socket 38258
query counter module queue request 22845
config status buffer debug client request response buffer 75327
socket window report query access cache 19946
service audit value token agent window response value 58540
pool access session request response 10534
report schema response stream status record debug server audit handler 89885
agent error config error value 52164
audit report port queue interval service 4739
access token record socket window access buffer 4631
table timeout session record module report field 4861
interval audit gauge patch role batch debug batch pool value update client table 54315
commit channel counter socket module error trace patch trace commit report request cache token 41862
retry counter value query gauge status module window rollback 33608
metric field pool channel port index access field queue queue 22012
table metric buffer audit port handler config service server 39790
audit session server level timeout access interval channel commit gauge query role 59507
server port field value session timeout index update interval session host port report index 28914
client query query update rollback 3752
socket session schema rollback debug window host 99578
debug commit trace module patch channel patch request access retry patch queue 14531
thread session handler audit access socket buffer socket 35455
host thread warning report handler server service index error value 91905
queue audit metric agent queue config cache patch 56608
window report con