# file 7400 of ZPHServer
749
client config record rollback session trace token update metric cache pool role 2163
schema metric error service buffer level service report audit role warning 51379
config retry field timeout pool debug token access value client 65601
trace host report value commit handler audit trace counter commit table port 96489
buffer audit field warning retry thread request retry pool thread update schema 92655
audit timeout server timeout socket window module patch audit request gauge server record 47884
agent patch response audit query role 74871
stream report level interval socket queue window error 63791
buffer gauge server module token agent session debug agent buffer 55899
debug commit request record server port socket module config metric record commit 97619
gauge batch module channel timeout service request host server config rollback 66275
warning record audit report query audit stream port response query 11547
record query status interval user table commit warning table module gauge 88110
batch channel token queue gauge field thread 20300
config agent service request metric retry role 24412
socket audit trace host agent 66916
client query response retry agent access batch token counter 82514
schema batch schema window module response session handler schema 46224
schema queue gauge module rollback debug role 89117
stream warning cache trace value token 7865
queue timeout request queue agent error 93477
socket session access retry service field 42597
timeout status rollback thread update error 62405
record audit access report config 65724
pool client host thread handler patch patch 33525
error record user pool status batch session query role user 31696
cache token access socket trace query agent 12604
report status user field buffer port config 31564
commit index cache error audit access socket access timeout access service level 9891
token server patch audit field queue service record index 14291
queue interval metric token queue role window cache interval record module server 75662
user module queue retry 96201
level metric service warning stream trace index debug 69463
role query index queue service 22804
counter config queue batch port audit 77681
socket schema host access table trace session thread level channel query schema metric 11451
pool session debug metric module response 61309
index token role buffer 6082
trace timeout report user service 15158
index gauge retry interval patch config host window table module thread patch session 73463
field audit access index 34325
token retry response server interval timeout warning server role handler report interval client token 37516
user gauge window index stream request 93142
thread rollback config status queue table 35961
trace record rollback batch metric status module gauge retry 96842
port session port counter queue cache request port 84837
update window query timeout rollback batch batch port counter index timeout role agent 2507
pool config config update cache cache 24956
batch handler user module debug access gauge field level patch batch 85113
table thread port role agent gauge 90860
channel module buffer record commit request 44676
access port queue status stream access session metric trace batch 1837
status level error update error value interval table service config commit error 54204
interval interval role token handler interval server response socket rollback field module 10198
batch trace schema user gauge host error channel service schema counter client interval 98461
update commit client token host 48780
gauge config client token commit client stream index service batch config batch 94189
queue module metric record interval value warning level query 6244
socket rollback status schema retry 47866
rollback commit pool interval status role counter 47296
batch error retry role debug status rollback table query service role request window report 66936
error request report query index counter handler batch service value gauge retry port 2139
queue debug request host user user trace window server buffer status rollback 73194
request level audit table record 62596
role request index server token query report handler server record socket 26798
role socket pool request timeout value access index counter client handler handler 53833
port config request trace report pool response commit counter trace report update retry value 8059
timeout role stream queue value user batch queue audit 50077
value interval host window commit batch schema 95844
metric counter interval service query 24732
queue queue counter port queue thread host rollback module server field record status 34308
response metric token response gauge schema timeout user gauge report query socket status port 23408
metric warning report cache interval response schema 94416
schema level gauge service 34654
handler agent record index module server thread patch client port patch table 48550
handler metric token report query 66068
gauge response interval agent session window service schema record counter session 1010
server metric audit status level request error cache value index patch 89777
handler config index server window query host retry report 70983
host user metric channel access interval 37801
channel rollback host server field batch 94123
server field table audit commit schema response value host audit trace 59918
handler interval buffer counter queue host value patch server timeout field 28232
index config debug audit 65281
rollback commit counter channel patch retry timeout session field 93904
socket retry error channel level request index value debug status 30856
token session buffer session audit metric warning query 62090
batch patch window rollback update 53593
queue batch retry config 82246
field host token audit error role status 76880
retry role cache table stream port status query value buffer metric 52060
gauge module agent window update timeout query service field config cache batch patch 23333
warning level buffer status error queue gauge patch handler 24129
retry channel rollback record queue patch handler token response index port debug counter 50692
patch table socket commit agent index rollback 32527
table error field service server debug agent server debug 24568
stream level stream warning stream 503
server record buffer window 46510
metric counter debug value 98455
access audit response access queue cache value 78016
report debug table socket host host status socket access rollback socket 36882
buffer thread audit retry response channel buffer 30743
timeout window host request 29257
stream buffer rollback warning cache cache window stream socket request query queue 71130
trace metric port level value thread schema 6742
table socket buffer host 20272
patch server patch stream thread trace table 11332
client warning port handler service 63761
trace index status thread timeout audit cache 90291
token report batch audit handler batch gauge queue update report interval update error record 45134
schema report role interval 2305
index query handler warning pool queue gauge 7947
warning report channel timeout commit patch response handler patch cache schema port 29378
gauge counter interval timeout warning table role audit service debug query trace 92897
trace field thread role cache timeout channel agent queue service 75892
query trace table update gauge 12890
role client timeout field client interval record response response schema 45589
commit counter batch session channel request port channel report host batch user 33181
client module user user field module module role patch trace audit thread schema 79718
pool port role counter user 22863
socket user port channel 28132
handler channel buffer trace patch patch 40345
patch batch index batch token service debug query user response retry report response 32720
request query service error request channel request queue 10664
table pool gauge timeout timeout rollback 81766
table port cache query report response error 70484
cache client socket session gauge queue level 63501
schema channel buffer queue audit request schema agent queue patch query status queue schema 94108
trace handler request interval rollback request audit metric queue channel queue interval 42095
role record access counter client socket session warning port 24783
host debug session access client 31144
queue stream server access value user client report 44895
server buffer token module request 18642
level commit response debug audit index batch channel debug trace access 80294
cache metric client batch pool counter retry queue timeout value 27056
cache batch thread session request interval gauge server cache port access cache 51652
update port pool patch audit 18130
pool socket session module retry server query host report error record 1057
thread module table response server gauge config 47392
rollback audit service token interval agent 23572
config rollback counter patch rollback server patch 29838
client channel metric pool query config cache session rollback audit field 6110
interval request value batch batch buffer server field commit port 23657
trace channel level request gauge handler cache field user value 60590
buffer handler retry metric token channel thread cache 59344
token cache token field update queue debug 82954
audit stream update user counter 53226
module trace update query value commit gauge request role debug index 6967
role rollback value client thread token batch service 51975
queue status handler field timeout index metric thread server 3629
pool metric request interval request record batch port index pool 42634
retry field status batch buffer response debug stream thread request response debug 38201
timeout schema interval buffer schema handler query error buffer update access report 99453
client stream window request buffer gauge cache table session 91934
batch agent session access schema 56231
counter metric metric queue service session buffer channel 97691
host queue gauge host client token index interval 6214
counter role value response 89938
response client module module token report thread response report warning 73127
status agent commit audit channel host gauge host port 68678
service socket role client 90891
config response status window rollback report service request server audit channel timeout 90364
module debug buffer update pool role role stream request pool timeout role module 34712
thread patch pool record module interval counter 86512
schema table window warning window report 54967
thread thread handler index audit config table 34636
request gauge service module schema service agent server response patch timeout module trace commit 64108
timeout session rollback counter audit role metric client audit server 79320
commit port cache query handler cache metric record 11913
handler socket server socket table level level module stream schema handler client record 82477
gauge level status role gauge config buffer gauge gauge buffer queue response pool 12610
patch user handler role pool record cache query access gauge warning timeout 83798
audit session window module audit 85026
request record interval access commit interval response retry 36314
session status module batch service client request host gauge 57716
trace trace batch retry audit channel response report token batch 35828
stream channel status cache retry metric audit trace query access index report 97965
commit agent pool host level socket schema port host 10931
value queue socket level socket cache commit value response port value request table 68238
socket field metric metric index access error commit stream status request error update trace 75778
table timeout queue patch counter batch trace token config user response 64694
field index service report 19952
user stream gauge config 84517
query trace query error batch request status audit metric session 48082
patch counter agent stream 6298
record gauge user buffer window response table batch module report host counter 35032
level value host schema response counter warning window host response session request access 64180
access thread gauge handler handler host patch debug agent 75509
counter channel metric response query socket access 64139
agent module value service pool pool 94348
buffer gauge pool counter channel user access role queue token 26335
rollback patch warning retry status pool 11825
retry user user host batch config stream host gauge trace user host request channel 26141
host config pool record access server agent value token 31861
retry socket host schema update window query session window trace error gauge 45523
user record session audit host status user token server gauge socket pool 29465
gauge response timeout role service error patch retry trace level 82791
buffer handler access timeout batch query queue client error port pool pool buffer 34562
commit host batch table token status trace metric module window stream access report token 89976
warning patch cache access buffer metric report module thread 12204
report debug record module handler window session counter commit interval 13829
rollback trace table record cache warning agent query role batch 78966
audit role buffer cache host retry host buffer record schema 99341
batch batch role pool retry port debug status token port 67201
status error timeout service module role 11142
level token client cache warning trace warning thread client warning debug retry agent config 67752
user update queue audit table role role 7980
level field window queue update gauge config response batch user cache server window host 79228
port channel agent pool token agent batch patch host metric warning user role timeout 3571
field cache port field socket record status handler interval metric agent 4697
timeout host response pool queue token config host counter host table timeout 79521
queue pool trace patch port pool warning retry gauge index pool status client 32749
queue gauge buffer batch update server gauge window metric 37409
session error response query timeout schema commit handler schema interval thread 52080
access interval service timeout window cache agent handler status schema 37733
token stream interval report module user audit service interval field patch 829
config retry counter port session socket buffer host warning 5931
queue user trace audit index value debug 73135
module host session role counter field server interval 28071
commit commit config rollback error stream counter buffer warning config 97786
pool batch debug pool session table service report config handler gauge host commit 66431
host patch socket access socket error value table service buffer role 64570
report host stream retry timeout host value response report 99688
stream level service counter commit thread port port rollback queue access server 33192
channel trace thread channel server commit service stream channel socket thread batch 64231
table commit stream warning agent batch timeout token field service agent token warning 40481
rollback user field update audit buffer pool commit patch server debug 28659
level buffer config warning user config index patch cache level batch 76173
counter patch token status interval pool 38660
level gauge retry response record 10628
thread update commit thread query config error session commit metric rollback 49681
request table patch patch batch response batch value query thread buffer role handler retry 10875
queue socket error response response socket window pool timeout server port update pool 41587
role field stream pool batch pool agent host value counter rollback rollback batch 19123
port batch timeout response host report record cache update channel agent pool agent window 11609
client field response access module 21881
agent agent server trace counter role update patch 98131
channel interval trace module query buffer debug debug 99901
value pool level metric debug 63591
value debug error socket batch port warning patch socket service handler gauge commit 41519
trace query value field channel 93266
stream access pool record client server retry update table 99418
host patch timeout client module error access role access thread table 9142
commit response trace record audit server queue report field pool host 26303
batch patch metric error window port rollback counter field user record 44991
rollback gauge status batch retry patch window config cache 13621
query table cache audit thread host cache window client 12219
table table buffer record config queue table metric counter service level batch warning value 12968
audit audit agent agent thread value request agent debug counter cache 35908
commit error trace counter debug pool access 42630
patch commit config queue status agent debug handler batch access channel 79660
update token channel value response error 73348
buffer patch retry commit port interval level queue user queue token error 97964
patch user stream stream level response socket commit 38392
counter counter host request interval config user 73082
session token record report buffer report trace 39060
pool agent batch timeout record request buffer module trace session 67824
timeout role thread value thread module queue module thread value 3721
counter server commit metric commit queue update stream rollback module report level 36953
timeout role update rollback field server audit queue thread queue config 52309
response pool value channel error handler patch host status user query 65516
counter batch schema level 44522
patch buffer service request update 5849
agent level handler field 19985
host debug gauge value interval thread channel rollback config client 37606
thread batch batch session service handler audit server 84014
client module schema commit 3619
service timeout user counter 672
buffer index gauge server role access handler error role value retry query gauge 19652
commit schema response socket debug index config table schema access gauge role thread timeout 63656
trace socket host pool record query timeout index response patch handler 87739
batch index commit query level window update query token channel interval user 41073
request counter table status timeout session 97439
port audit timeout pool cache 46446
cache index request interval port error rollback gauge status schema commit token index 39279
stream config server response table query value 37275
level session value metric counter error metric queue table 62992
buffer status agent stream session report queue service service socket interval token token session 19438
token schema record trace module cache module request 31559
field record schema agent debug metric 53349
client client config cache commit port handler batch 13500
commit server handler window report 61264
patch field query token 8257
interval warning update window thread 85703
error commit response status 40277
query server handler batch level agent buffer rollback role 44447
warning request socket index interval schema 6214
table warning window report stream 87357
report server host client port buffer report 42639
audit module role module server config retry error socket interval trace window status thread 45942
gauge warning update interval patch rollback 81810
record stream rollback report table warning handler record 63037
index status response index gauge window level debug channel pool debug handler field 10169
level thread pool gauge window report agent rollback pool 31885
access host token metric table cache service queue timeout queue pool 91167
commit retry port agent metric user 18183
access buffer value socket thread 42414
channel trace access status request timeout retry trace channel window stream counter 10654
thread pool level rollback patch interval record window config port request query access 2003
request query access window 90479
status stream service token counter role debug window value value 96728
status value thread level token patch host 88413
token gauge server record field interval 83246
client rollback port value table index config status thread window user value level 83500
agent gauge server response audit status access user index counter 56893
socket pool debug update config 36466
request audit response schema 34226
stream commit user module 89834
cache interval table value query retry patch update warning field client socket 58454
timeout field warning server index patch 46107
index server channel level field pool access record role 55343
rollback level role host trace access channel 14788
agent rollback value rollback metric handler cache agent user port debug 28624
update warning warning window cache level 71256
query update level queue buffer window queue 46328
client module update thread query access commit queue 55413
update stream warning interval 57034
interval socket queue rollback value patch query cache 43564
error queue pool service access window service 82121
port status client level commit server 57008
metric gauge gauge field agent patch commit 41896
window agent query rollback agent session level 79071
schema stream queue field status channel response batch socket 90785
role response field table agent rollback error index port timeout role server 24282
index debug agent role stream pool queue metric 1902
patch response warning session update port queue client port 49628
timeout channel counter timeout role report session metric 24754
query client token status 18373
access handler metric field 66453
trace level level stream trace interval client status config report stream agent module 8252
index error retry host 56263
trace interval service queue gauge window access response counter cache timeout metric 72559
module rollback channel error cache module record gauge buffer update socket trace rollback 64445
update error buffer channel config table 41144
update agent timeout debug commit thread index debug report retry debug server level 8618
patch schema field access handler module trace retry queue response queue host 38861
port batch agent client 71399
thread table channel audit counter batch 48936
port handler rollback level patch user channel config audit table client handler port 84425
handler module server query query pool agent commit service patch index 46075
value socket module error server thread gauge patch rollback status index response warning 44322
gauge handler token interval client request counter pool access buffer buffer 28229
record interval role value field rollback cache metric report batch level token timeout trace 10158
trace port retry record user rollback index retry counter retry patch 36464
response metric audit stream channel handler 70678
port stream error channel buffer retry queue 40661
metric audit level index field 62343
value update record update user report counter status access stream 85232
status index server value commit table client server 15837
record port token level thread trace module status role 66445
access debug query agent patch interval timeout stream gauge 75514
buffer retry token audit host access handler access config query channel level access value 38176
agent pool timeout config 79205
level service cache status response server value field 99213
handler socket port value handler stream window window value port channel rollback interval 1969
schema thread rollback query 54218
value metric socket token value table buffer user access module retry debug pool 2707
warning table commit rollback index batch schema batch value token session 15105
buffer response cache thread buffer 5842
thread session socket agent request pool retry error schema interval commit counter buffer pool 27906
queue channel agent trace queue module 33685
warning pool audit response metric port level token host gauge stream access record interval 37992
server access module commit 96464
queue record access interval rollback record report response buffer 34296
schema field handler trace stream service index rollback port rollback access audit 51315
update config client queue error session patch 87108
interval gauge client socket value rollback port queue 18157
module schema report socket level table cache commit trace audit 6890
server queue schema interval error 63057
server value gauge debug host interval server config status audit channel cache port 57908
trace pool commit channel value stream gauge report request service token interval 56596
stream stream user port request session host socket cache pool cache 91331
pool status query interval timeout host record 54575
schema metric agent pool batch response batch stream batch counter access agent level 25382
debug counter patch server token module interval response session socket queue error index 26437
interval role client interval status retry role stream response 61206
request query token cache schema status status role record server retry schema 16365
retry debug audit metric value client socket audit audit channel response level 59584
server config buffer host 34443
timeout role host channel module server table client 52685
update thread buffer port batch session token debug window 390
timeout thread gauge counter stream field level module record config counter metric record 74234
stream index host index role retry 92637
level port field buffer value query value module 82261
module window interval access host port status port interval metric 61712
audit gauge counter role role 98352
interval role patch rollback schema config 72244
cache client agent handler host token 96257
session rollback user interval retry channel client retry debug 71819
pool table interval rollback value config g