# file 16601 of ZPHServer
s 40351
buffer handler table warning counter queue query update socket schema 2493
counter update session agent index agent queue response 17704
response metric socket request record window report record 52365
cache window debug patch timeout port socket level metric thread debug host queue 91057
trace buffer field query trace request commit config agent client buffer port access host 7298
module socket counter counter schema debug request service agent session port schema query warning 66849
cache request metric user schema host handler batch timeout queue counter session field 71869
config agent retry service thread index table 22262
gauge index field window cache user user queue cache cache 28886
retry thread field stream pool timeout table 88448
value error commit counter 65363
window debug record service schema 88415
cache trace buffer agent schema handler client handler index token 43606
batch report channel pool buffer metric 40245
server commit patch session trace index commit 26251
table stream queue socket cache patch batch host status buffer agent 85939
patch level interval commit interval role counter role service field report timeout 95685
warning status rollback service 18742
channel module status retry table rollback error query user counter 40327
cache window pool server interval commit index commit update interval service agent rollback rollback 23455
rollback response warning field buffer schema commit warning cache config error token gauge trace 30850
field port record error 62101
request service queue update service record channel table handler config interval 73828
buffer pool request channel response update module config thread 32033
thread thread schema handler client patch port user server value query value 46999
level rollback socket audit 79412
record update pool channel thread rollback role timeout session timeout thread field gauge response 68148
host request request server level session service 9590
client module query metric gauge interval error rollback socket client socket config field token 3500
counter metric access table token error handler retry channel thread pool patch gauge field 76449
rollback queue schema cache buffer token stream socket handler config user 42227
window client queue field window update config port module table counter 98955
debug port report pool 29500
audit access timeout session trace 5105
agent server queue service timeout queue trace report patch level request value 19218
window stream thread timeout level record trace agent port 52038
session warning interval interval role query commit cache 44646
audit status report agent session request channel request 6914
client cache cache stream warning socket service trace pool module field 19420
counter schema socket field rollback debug batch 12081
service host access debug host batch rollback timeout client server request timeout buffer index 80918
host commit session agent session cache interval patch module update 52535
module token report session buffer report audit update config queue retry queue status index 57742
schema handler schema window socket token level service rollback level session config token table 65086
level token retry server value response record module queue request request access 3326
counter token patch client value token error schema module counter thread retry channel trace 45471
server commit service client counter config response interval stream 90756
trace update error counter session user value 83058
warning batch cache level 70493
metric warning rollback record level service metric thread handler thread 41940
client response role patch interval metric host port 68299
buffer window interval client metric field token thread buffer access gauge patch 27438
handler request batch role buffer commit counter patch trace agent response error server stream 82598
handler service report pool 88006
agent trace commit batch level metric metric gauge host socket status agent role 31000
debug patch field commit config role 56614
token module agent agent window socket 49903
port window stream channel channel user index commit response access debug metric report commit 46366
level warning access gauge 25738
report status trace index queue channel field access table 83118
status metric error client interval table status 25499
response record user channel level stream session role service schema request 3272
queue counter timeout window report response pool commit record counter timeout user stream cache 87044
warning query agent metric window counter queue user window response retry gauge error 22462
audit field host socket schema token batch access server port audit timeout value 39076
role gauge record field debug timeout retry queue error response 78393
module batch timeout counter gauge level pool report server service user 43183
queue stream server rollback client 80844
index query batch table table batch 69903
handler token field stream cache request timeout 68331
token commit access token batch patch host audit response stream error index 22249
value server interval service audit 32471
metric role user pool timeout server trace port channel service channel rollback interval 73201
cache config service rollback warning warning counter error report client host agent agent 37913
port request metric metric retry schema update 96667
gauge error update retry handler report rollback channel socket port 48408
access index cache warning service stream debug host report 3792
cache report queue value batch agent level interval buffer service response gauge timeout 73744
update access patch schema host error timeout field interval counter 72052
stream port schema table commit audit index rollback rollback agent timeout 22904
request gauge module retry retry field timeout record 58093
table query config socket status 60866
server channel rollback port warning server 74166
thread level socket metric pool buffer pool report patch retry buffer trace 43016
channel agent commit token timeout warning record 55364
handler commit query commit server user port host report role schema error session table 9614
role host warning service interval channel agent trace handler 7104
table schema user timeout warning rollback role error interval agent host pool 97884
pool gauge window timeout service query audit socket access 12492
counter session agent socket role access token index service 4854
host table counter request report trace 92217
socket cache index level config module error 64962
warning channel retry schema response commit pool 85927
field handler error gauge counter port config port handler warning rollback config report 21837
agent retry request audit interval retry commit access commit rollback 15734
warning access timeout query rollback service counter warning stream query socket 83979
handler value thread service 18525
status gauge request server interval query session role channel host thread cache 66771
cache module channel host field channel stream 35572
patch value report warning port user query patch socket handler error debug module debug 81693
patch field request buffer handler table request server 96404
commit index timeout error 44717
counter access role update update host index error response field stream session 61501
cache table socket record window warning timeout queue audit user 16435
user config client index service client stream value status record 10346
patch access config socket user rollback batch status 73050
port access port index cache update table port metric gauge window config 65124
audit thread cache config status value handler client 60877
module cache query audit level user handler handler stream table retry level 79929
query update schema schema access user channel config user audit audit update 41590
counter value timeout metric response agent token agent service retry debug record table 42828
queue session level interval trace patch session queue session record query level cache config 26990
record report debug service thread timeout server trace host table server timeout 67630
field user config role record request record level session client patch batch port token 97195
server token value config batch thread request trace host metric audit 48331
pool window counter query role stream module 37530
token config debug error agent timeout warning 94537
window index server field service trace server module level patch thread timeout agent role 71050
config access response module interval query index request counter 23041
channel table index window table table pool 77685
user counter socket trace service buffer report window stream 25485