# file 21349 of QVXAgent
dler 71813
report audit request client 66701
channel record audit metric thread session 471
queue update timeout update trace cache index 37578
level session retry socket index debug access service client queue pool user role debug 83515
token client record role user field level host 97747
token module server cache request timeout channel cache thread metric rollback debug 66616
role schema thread handler metric update server token client value timeout buffer gauge field 42556
service gauge service commit index access pool 2419
metric status table audit role audit counter value debug report 4980
batch query buffer timeout buffer response status table interval window query 93171
user response queue audit window 52430
value retry metric status 5926
update table handler field request batch handler 82735
trace queue queue server handler field thread user port stream 10323
debug trace audit rollback module retry patch error agent 82043
level pool audit schema buffer update 65110
client rollback retry config index table 62557
commit user trace timeout audit token query batch 78992
query cache cache commit level query stream socket stream host counter service queue 84326
field table status stream update pool user user request batch value session handler trace 67469
user handler service client client client interval trace window queue user 70172
field gauge audit counter counter module value session access 27056
timeout config field audit handler server access socket queue socket warning 55636
port rollback record field port query role channel queue rollback value 81147
trace agent request field 20148
user error trace audit retry field agent retry report session timeout queue socket counter 89269
socket socket index handler 78809
agent role counter handler 14212
patch buffer gauge service schema table error window gauge debug host module 45253
gauge field trace report warning level record token token warning config retry 46648
handler counter socket rollback session session service access access config metric value handler field 71438
patch timeout user field timeout 7903
access channel index status level user queue gauge 31622
role port service module channel user index queue 9110
level host user query counter timeout socket stream 58270
batch timeout update access debug commit counter socket 56733
trace window rollback queue stream channel cache warning value 80577
index update error channel socket schema audit host queue warning 29111
level audit port thread debug token query level gauge queue level user counter 3401
index debug report queue session handler gauge buffer pool queue 94514
table level commit schema debug config query error audit gauge 36784
batch role user patch channel 39088
debug record patch table value agent field retry query 57523
metric config record patch stream buffer level timeout index host stream index 2461
token user handler stream retry 91149
report socket update cache commit value pool host error record field 58129
interval port gauge index value report module metric host 1405
service agent user commit window rollback error error 39978
port debug timeout rollback gauge module update user pool queue thread 62473
retry port port port role thread port module host timeout queue response request 51998
metric batch access table query report socket timeout error metric request 47287
token request rollback query config client channel channel stream stream interval retry 20979
report response queue buffer config index retry trace rollback port field 25391
module cache record status buffer role cache 81234
config config field error commit host debug counter cache service query counter value 69873
host service server user socket server pool server patch schema 87147
warning field query schema schema port patch index query queue thread response debug config 46871
rollback record request user session socket patch user 23510
service debug host rollback thread access 2000
interval record server record port retry buffer counter batch pool schema error 43849
handler error role timeout service 63530
thread server schema retry trace server trace client batch 8634
session thread port role gauge cache level client stream client 52992
record host retry debug module audit port report config role patch agent 38248
retry level report patch cache queue 94961
agent warning warning token queue schema 15341
handler socket module field level service handler 41871
error index debug response buffer error audit config 2543
batch interval debug access query thread metric error access agent 40908
interval audit socket config 30621
retry retry gauge cache timeout counter interval metric stream cache 35684
retry cache port status metric socket stream rollback agent channel channel port server 40914
window port cache queue status server 544
server channel audit warning token trace metric host window 42768
gauge warning thread counter status debug retry batch 40259
config buffer timeout channel timeout query queue field audit level config 45748
thread buffer timeout batch query audit interval 10354
session table retry host buffer 67607
report error status audit index token batch level 28184
field field update schema host port 47833
service port channel request 71361
record config token index channel port error retry buffer index role trace patch 93034
queue session access rollback warning client schema user 22477
role response config error timeout service warning 94645
cache role agent stream commit user access module 4559
report port error timeout config access thread session gauge handler 16588
session rollback retry rollback level response window table level interval port level request agent 67037
index batch metric handler service 91939
token port timeout client report socket response level field report 30418
field user buffer index retry socket commit buffer access user timeout trace config schema 85927
patch request window response report debug batch buffer trace warning queue channel level 77697
status index queue value thread queue rollback response retry socket channel 67903
debug client port metric metric client timeout user metric timeout 205
batch response agent update status access buffer audit server thread rollback agent warning field 61395
rollback cache access cache patch session 54275
role session stream field interval trace response agent patch 38853
batch counter user cache socket record batch timeout 36051
index server interval pool handler report batch value thread session agent response schema 88883
timeout report channel cache batch handler config cache request host 86604
trace role cache interval query metric service client thread report 7399
token window client role socket audit token interval patch warning host query 11935
patch session cache cache channel stream query access queue error 96346
user response config agent debug timeout 25660
buffer commit patch module update stream queue error value 91390
session schema handler agent interval warning patch token pool cache counter metric debug 91732
warning port audit debug stream channel record thread handler field report 72568
value channel error warning 21566
debug buffer server rollback interval host batch metric port handler pool index 17085
warning record status user 48166
request table audit gauge debug level field thread field channel interval 44582
port gauge metric patch rollback retry table 41217
interval handler response module 19198
role config config table 43734
user user status client buffer table field debug request thread user host buffer session 11433
batch level record level cache stream debug queue audit queue agent schema port client 94685
metric error module queue report 36390
socket report value window port window channel user rollback client patch 22678
access counter queue server user schema index debug channel token timeout 65893
field rollback user index session level 66066
record interval config batch cache warning module role role value 47007
request interval timeout handler error queue role audit audit interval warning 11603
update host agent record patch record socket 63598
pool server server stream update host index response trace queue queue commit 26672
thread query module agent error cache thread error warning retry channel socket socket 81832
cache schema counter status window batch update 33273
stream debug role stream 79058
report patch update service token 97280
debug role field request channel record trace server stream counter status schema 29907
channel record request table client response pool access query 51036
status trace buffer field buffer interval access config 88395
schema port error config rollback debug server role index warning update error update 73240
handler request request client 50116
warning status status counter metric 46382
session host debug stream channel update level 67118
commit warning query channel server cache warning index token 78568
schema access token value gauge 78771
thread audit session gauge debug retry record trace report config 28665
window metric agent rollback port report 25937
service client rollback timeout agent field thread queue record audit buffer buffer role 25736
trace server thread timeout port handler commit 47059
report metric timeout user user interval handler index 79489
config schema schema token socket thread gauge interval 34510
error batch status record audit status table 98679
cache thread report channel buffer record 43922
record user handler user 56876
counter access record status role status channel interval 47845
stream audit error user 60154
interval gauge handler warning commit token window query error port socket role 83430
stream response table request timeout value index server timeout status cache window status record 68338
level token warning field thread request server counter thread 29014
port timeout update status thread 15999
config query socket response update config error gauge module timeout stream timeout 65806
access gauge server socket session gauge commit window update commit token index error 36152
service module window counter debug pool access warning 60723
counter update pool value level 63073
module interval schema audit status record module commit retry service user field 45683
retry user buffer socket service cache counter buffer 16709
warning port update error audit module window session rollback 5745
patch value token session gauge commit field gauge 28708
request retry value module token rollback cache request request timeout batch access audit 34634
port field audit retry pool rollback record 76991
error user buffer handler role module handler module server agent 41065
config pool value cache agent audit audit value interval gauge warning session config 15845
status role value socket 34067
module token server token trace access timeout token gauge timeout debug metric buffer server 18651
pool socket patch socket query channel request user report 2130
error error timeout warning query request stream trace 55150
report queue patch gauge stream handler stream index token status channel client 97714
value query service window timeout channel 99438
client window channel thread channel token queue session session batch host 55669
server gauge buffer table config trace session service counter 38050
host host host host service service schema update host trace socket port 1539
record window queue index counter metric interval schema metric gauge update stream table counter 49814
pool agent field error queue field request commit status channel rollback stream module 64455
metric client commit batch warning 54636
handler token channel agent patch query request timeout service interval buffer client 62774
pool field config pool gauge schema window channel gauge server index 53791
index agent window batch 21877
audit retry buffer server 94456
timeout role port port socket response audit 31854
index debug role agent interval batch 10094
stream index table agent request response status config 64107
query timeout agent update status buffer update 67918
role level patch timeout 64964
agent channel host rollback batch server metric window request client interval host config token 4260
access record record role host rollback error audit handler config value retry server timeout 56087
warning timeout cache buffer retry index report table port report level pool agent 72199
rollback rollback client level error port pool 37992
token table counter module interval window audit error 351
field client agent cache 2735
agent audit buffer token session commit interval cache 82150
request status report table request host 17326
token warning metric audit 73213
window pool queue port module module buffer table service 73284
client service stream token interval queue 22271
index query thread query counter config field 24701
response timeout stream stream port level warning 19100
access module timeout report 3044
thread level index report pool socket server cache queue config token handler 23694
server report token client index server stream thread agent update 13376
client trace request window module thread buffer report counter request batch 77659
rollback commit role channel access field warning counter pool service handler 40925
response handler token gauge table table 67740
service request server session field module rollback 60928
table report request port session module rollback token role 54840
queue update stream table commit 79828
socket 