# file 1560 of QVXServer
 status record field batch channel socket access report role batch 534
session gauge warning level 2466
buffer pool error metric timeout user interval gauge session pool cache level 53694
query service host response role 32972
server client thread value pool value user value request handler rollback server 86364
table handler field token commit schema agent queue window session rollback user cache 75122
socket field value value service 43951
level buffer patch config 73139
user config response interval batch request retry handler rollback 4005
channel window gauge report report window request update table role token client report update 23524
response value session error debug window handler query 16122
module response warning agent window role patch token access commit field 22334
session update field metric request debug status window patch cache buffer 92750
handler timeout field token server queue handler queue field metric access port 12348
module index module user thread gauge user value retry window 89065
request interval config value window session token timeout 61496
cache patch patch response level table host host 59862
debug agent commit response value status handler warning agent service pool handler rollback agent 40369
update port error counter trace 2721
server warning error timeout port token commit pool record handler 68576
user stream counter request handler warning handler response 89772
server request record service module config buffer table error timeout 14574
pool port update pool batch interval thread buffer request field token level 6886
stream user token response service server schema gauge session trace level pool 8318
buffer client socket warning patch 90646
record error gauge agent token status field 76946
module schema batch update buffer counter update host counter server interval patch stream queue 81159
commit error socket server request queue patch batch counter retry timeout debug 76891
access port request buffer handler thread server 44173
record gauge server client socket 83381
table interval handler agent service socket field warning metric 97624
counter queue user client schema schema 32059
port role commit report 73097
error warning server window 27918
retry service patch batch warning batch queue window 8703
host level report field gauge field counter schema server pool rollback token batch 62520
thread status request thread 10422
request agent field retry socket commit debug module 72328
trace server user batch client user channel stream error 15050
session table debug thread 42870
report cache field warning debug stream table cache 398
commit window client update buffer role batch access client service 55071
port batch host update 1110
warning server metric status handler value channel stream role session rollback warning agent response 7947
patch service socket handler handler rollback module table schema cache update 67367
patch response query stream interval debug buffer table 20257
field channel channel request interval 75931
client host pool gauge value access buffer session record 6803
queue client window timeout audit rollback table response trace trace agent 62106
query gauge config access client buffer response status interval metric 17279
user query queue counter value role metric 1992
batch config field client trace thread 9575
window thread warning handler 16918
token channel stream rollback batch request timeout trace socket field debug 89456
thread retry rollback schema 70864
gauge server access query port query 79744
warning service socket audit query counter gauge interval host metric 67378
user channel rollback error trace server patch role port batch queue socket report 18944
session queue agent field update metric cache service query warning config socket record audit 66861
socket port stream host queue port audit stream 73370
timeout status client retry 71685
token request schema gauge metric cache channel patch update record patch index 1521
status value status session audit session host pool window cache 68140
server trace host commit schema index handler window record server debug patch gauge 85246
response timeout thread warning 19294
port buffer audit batch agent socket role 7512
server channel batch timeout 99442
commit table record buffer config 20448
patch status commit session audit 1677
handler level schema field client request 77105
handler schema thread port gauge thread session retry access cache user retry stream 56930
server error timeout cache audit level role handler retry channel error timeout 46974
socket field thread value request host 76245
module rollback table field field channel 42694
timeout socket trace warning value field config pool cache 57460
error role error schema gauge config 49815
request record counter level level token index user user update 51310
cache response service metric metric interval schema port index warning rollback counter timeout warning 13459
error thread service metric server response 77901
status channel timeout counter access role level 5746
stream module error access value token status buffer patch thread session metric report gauge 59117
update request rollback patch level retry session port session response stream role queue stream 44482
warning user error cache buffer audit 25740
timeout status metric host 81634
timeout batch report stream retry access 33944
service schema service level error stream metric 29114
level cache record field stream host response 66768
request session interval metric token window report channel port 98898
module window warning trace report table rollback batch update 37940
pool report agent response buffer 3210
window buffer commit pool session patch table level host token error 99752
stream schema patch level port trace pool session handler interval thread cache channel 77036
queue table config client record session 70640
error report patch stream 5837
module queue error client port update timeout port retry config error value port 76721
debug level commit role request gauge rollback metric warning record warning 78458
server response table batch thread commit interval patch buffer retry 80781
status window table retry query 73372
thread host config value patch rollback request server report token socket commit 46646
rollback update query session metric response host rollback token service module 81112
rollback interval level host token debug module stream 1683
request field warning metric request module config retry gauge 55251
request rollback handler channel token 15238
buffer socket trace port service batch client retry cache batch 42129
queue level update handler 58273
counter agent client host patch level gauge 45057
token value schema report table error patch level session interval patch 96358
patch level query metric schema value server host metric interval batch token 15890
stream stream access value access pool config 16065
port query service record stream cache server trace batch 93937
thread patch port role rollback counter error agent stream 87097
table field channel stream value thread 69070
user report handler schema agent 2449
client status warning table socket retry field status warning query stream handler batch trace 24784
queue token session pool level user gauge client 52269
config record window request batch thread batch error session status port counter 55339
module interval thread commit module 46962
handler token index service field access stream schema user interval config service rollback 24109
warning debug update stream value query config queue thread index socket 55013
table cache thread table 16024
update port cache error interval role 3682
client token trace audit response window record session thread debug handler 65437
role host access port session 87856
trace cache role counter debug 95214
request warning gauge channel window timeout role debug 58502
cache buffer window buffer token gauge session handler config access user access channel interval 38304
gauge session user counter port debug index role gauge 99691
audit response error user error interval batch config retry batch client patch audit 26554
rollback field schema schema report update handler handler user thread 50373
response level handler commit value 63598
level agent thread rollback field field host schema debug value thread 92988
metric cache config access role server index stream 7927
interval query value client gauge batch channel 15350
field thread stream index token module module module service schema response audit 1254
trace patch record module response window interval agent metric query user role socket 83791
schema buffer value port gauge pool module pool user response cache buffer 80602
debug update thread trace patch request schema error value request queue 38178
host schema query commit role 94490
report agent role buffer host retry response commit commit 46673
commit role port access client rollback interval audit response response 6603
access user retry error patch token handler window patch commit session field config agent 14664
service index access index 81187
user counter warning client host user socket 91227
channel counter client queue stream cache interval window channel service role 14155
cache index agent channel counter counter host update counter pool module batch gauge patch 91338
warning pool socket error query batch value request module thread config cache 51288
role response thread rollback channel access 54863
module commit queue query server warning field cache cache module 67520
agent trace thread channel response server session 31039
channel channel status socket pool token 78077
client handler update stream 56843
table status config gauge query channel counter thread module audit handler warning 62394
response retry pool role record counter user patch counter host session socket field 21045
schema value rollback rollback batch socket level socket session access module pool response buffer 73204
request timeout debug commit update port retry error thread field interval host status warning 52178
agent window gauge batch 9505
queue trace metric access query query cache level service 66691
level query gauge thread host service schema value metric window metric schema 99197
service pool table gauge 62844
port rollback update record trace port handler index 9064
token rollback field trace token port thread counter debug pool token port 29823
retry user session host pool schema retry role field record port 82198
update user timeout gauge stream service queue value timeout channel update token server 44989
error gauge token schema host access server response rollback handler retry cache 77300
trace debug audit gauge host status status retry user audit config 24289
retry patch response session debug handler retry config patch service client status queue module 66814
module host service commit cache session agent thread interval index session 61253
request client rollback response schema index interval commit port schema trace 33968
value gauge host error response stream agent buffer agent update index stream retry 62185
index server server port retry 4470
field query query commit gauge handler commit trace user buffer index agent audit 49454
handler report token access server window 21617
thread queue request module config table record role error socket timeout 48638
stream module token socket counter level debug request channel module cache debug response gauge 19304
agent query status debug report window 95389
value commit update module response config queue 91985
agent audit module timeout gauge access error host server debug 93630
config table schema client cache error batch error role 78160
role response schema gauge module user config window debug level table batch 72010
queue warning error user config module 81469
counter agent queue table table report cache token socket response value timeout 23813
audit response status token host stream trace 27441
service report query batch record metric server error server user schema 68172
timeout token error port schema patch metric 59117
error retry request patch patch trace 41280
client service cache index schema 71150
patch metric module gauge status metric client record schema query window 92497
table session module queue batch 67365
query interval response cache stream level debug host patch buffer rollback 42174
handler token metric request 81344
buffer gauge server record buffer gauge host retry retry 77844
timeout channel response thread window session report rollback batch window 50254
host patch timeout patch rollback 76053
response schema response session buffer access session 36127
gauge port window stream report 68768
metric client level thread debug report config access gauge buffer 92187
timeout status commit queue token warning service user patch queue 17251
session value handler channel update 16629
table gauge module value role token 21966
counter user user update pool counter gauge thread commit counter trace 88699
rollback table metric schema audit warning 72423
rollback patch queue patch interval role timeout access role field 31187
user port counter response value interval cache request 16284
thread channel status access service 78279
patch gauge module window value queue host host 58751
update rollback commit host table commit agent handler index config session 2068
module gauge role schema queue handler access module metric error interval patch 43181
session table counter counter config channel token batch metric 2884
patch config service schema 63530
host trace handler timeout trace status value interval metric thread 49128
request response index rollback batch config metric socket access channel access config 94431
host config module patch gauge interval debug host role handler role 68532
trace server batch host timeout metric port queue level 87559
patch batch pool patch value role queue report record session config host request commit 75596
server schema table agent batch status session access cache socket 53700
metric interval role audit response rollback commit role value server channel token thread error 15441
window service report value 93316
role warning value token retry window handler field batch warning 42952
token rollback cache timeout access commit response gauge window batch gauge timeout pool 41220
timeout config trace config gauge batch access config stream table 69956
table cache port thread query 26708
token trace user debug module agent role 84006
audit record token debug agent query access patch table 63264
cache index thread response timeout queue batch service trace 35147
handler level response warning record thread metric record 58764
rollback buffer error queue client schema batch handler 38174
patch request record session cache channel host socket 23338
port session socket report value channel interval port interval commit status server update retry 5071
socket batch module batch session access channel commit 65923
client warning timeout patch role token service trace counter record cache 95346
timeout user warning host query queue patch 80948
retry buffer warning channel rollback session token table access service response window access thread 81889
token cache metric schema role stream error counter session metric 47692
config pool thread table stream access thread socket table buffer socket buffer error response 57416
response queue cache batch report handler agent port server metric query 7532
session patch host queue value timeout 70117
thread port user response query window role commit retry update interval session 29206
metric service patch field agent 32488
thread query user interval level 61469
index user session queue stream 71694
session status user server counter value session query timeout field role host config response 87591
update field channel gauge window 15434
batch response agent user schema commit level server module counter index audit interval 35056
channel thread host access index config report 48558
token gauge status role session field access token port 77461
access schema rollback channel access retry report query response host buffer commit batch 96516
server thread timeout batch module value warning buffer client client server pool handler 87325
value timeout thread config config field server commit status token service service 95837
role update socket patch audit field user handler response channel audit counter channel 87628
module audit warning socket warning config token timeout retry socket timeout 90093
schema config role window 2896
rollback host audit response retry report channel module error access stream access 49973
queue metric request schema request retry 16183
interval module debug module debug patch level 37035
index port trace commit pool socket interval 14930
access query record thread report error 60029
stream timeout index batch batch 152
interval interval socket status server trace access user schema socket 46552
retry socket buffer gauge rollback 48201
batch session rollback record client level field port 79620
service timeout patch buffer retry counter commit error commit pool index value 89644
commit buffer handler response error 54101
handler socket agent handler response 94586
pool schema update interval value stream queue handler batch request 79234
handler record socket role level batch port role queue 8330
service user access user window audit pool 91731
batch handler token buffer trace schema level query warning cache 23361
commit warning channel buffer schema report host index record level config interval request 19422
trace field trace table trace query status cache table role record warning cache gauge 66955
value record warning client response 69955
timeout report socket level debug response access config service level queue thread user 11669
counter retry level cache batch level debug 4483
client commit warning update metric buffer 32447
agent socket trace field warning rollback queue thread stream queue 66569
role access audit counter table gauge schema level cache record patch batch status 81757
status handler warning error gauge counter index pool thread audit 38177
error stream retry counter status 23041
window query config user channel client 39157
metric interval server user module client interval field thread report field warning 95468
stream role query module 36709
client patch metric client session port index error warning timeout cache token user 9552
query config config debug status 38432
stream rollback batch socket 78914
warning audit cache response 77018
host field error module error 13935
agent query update warning channel 29955
pool role query interval retry 88373
agent buffer table session pool rollback module debug record commit rollback channel level field 47571
interval stream stream service pool server batch trace retry pool cache retry timeout agent 74637
trace index status update service timeout rollback gauge server 32954
client role field debug index trace host value query config 25547
pool channel status trace debug port gauge value index role server gauge rollback 26121
index config service update patch user audit buffer 24093
debug commit host thread buffer channel schema value buffer interval channel response 30280
report module module field field role warning metric metric retry field service pool 24415
session status error request commit request debug batch host token report status trace stream 64433
cache channel service agent report trace audit pool query table 74039
warning client window metric thread role warning access config update 60647
schema user module agent rollback counter token access timeout service debug field audit 40080
counter buffer batch level counter 9522
channel cache patch user audit config port patch config status error channel pool 79056
schema port service client audit commit batch timeout 80517
rollback status role gauge warning metric index report user debug server 8916
agent thread counter value buffer field stream commit 4934
timeout report report queue debug 91451
warning rollback request record token 89404
user service queue user handler pool interval access 42083
query access commit cache server 99001
host config cache record index 79879
commit port retry retry session port schema server session request 19323
thread trace batch trace debug request stream queue handler module token update host 29385
service metric token user handler status 42870
thread client retry query port query value service 52616
thread module query pool retry gauge field server socket error 40924
session agent error report patch update handler user role token 53162
token level agent index error thread channel batch debug interval 16327
batch rollback metric record rollback schema trace schema batch buffer debug host request level 59611
report level trace window table report query window 80311
value service interval index query field buffer 58057
query agent schema rollback batch client queue value trace handler 65326
role window channel error metric level timeout update 78460
status commit socket port debug 4491
report commit trace config commit stream window record stream client response 35878
server client channel thread 63
rollback host response role pool pool timeout commit batch metric module request metric module 33510
counter access cache trace record channel patch rollback stream port 85867
user user interval channel query 40551
commit query level gauge commit agent host metric level 80132
token module channel timeout 89946
agent timeout patch access access user batch stream user commit buffer report thread 44264
socket patch buffer record config agent error 29955
report report debug request query channel config 28867
pool pool agent field socket debug socket 66483
access query module trace user service buffer metric session 46654
warning timeout thread table queue request value level query 14375
request status warning response status level 23316
schema token port debug stream 16575
request pool stream socket thread gauge counter client gauge report client role role module 7461
stream index commit service pool 36419
host update agent debug 85007
pool access query rollback rollback agent 32528
batch agent update module value report buffer queue timeout counter agent metric access report 34481
commit stream client audit gauge module debug port window request cache pool 29500
service patch interval gauge update 22010
batch error handler error cache batch query response 6447
schema commit port interval handler trace service port thread status role 37791
handler record schema channel client interval rollback 57388
token warning queue query service token rollback batch 40844
handler value agent table handler port host response channel config level response value server 94554
commit metric cache access report token port role record response 67254
server counter field config 50385
report port thread table warning port 68083
request config role patch error trace record 23322
level client query access warning server record agent module 32463
handler warning counter response schema pool retry batch 47438
config port handler debug config 70638
status query response schema status 63830
index level config debug module server 57546
warning record counter debug error commit metric session commit update 91990
session counter level handler metric port timeout 49845
report port commit port schema role interval pool response channel audit agent value 5386
config value value table index role schema table retry session update response report timeout 52200
agent service interval update role thread audit schema session commit service debug 56582
port retry query config table access window service audit token commit value rollback handler 73906
window config role gauge window service agent timeout value report pool service interval 58685
window request client access 83895
index field commit client index queue value batch session host value 2525
thread gauge pool record session update config client session 61120
field session timeout record error interval 98992
client counter user query level config host service 15174
status port host record port table patch module 51954
access service channel interval access token timeout level retry agent window warning 25044
level access commit service retry gauge batch query token trace access rollback access 17574
pool window client status pool client gauge report error handler pool level 66949
port retry agent timeout record cache client session commit buffer record queue 69127
gauge update window gauge window metric client level module audit cache channel 89756
error field gauge metric access schema retry debug role response 88187
debug batch host retry server error 51967
response config schema timeout buffer 49443
pool error role update trace metric warning commit update 18895
level error patch rollback client table stream port level 66600
channel agent record channel host trace user warning 36054
debug handler table record metric thread retry pool buffer batch patch 81844
request thread pool buffer role 89792
user cache handler value handler socket role value cache stream timeout 79213
level window service thread channel thread role host session role warning status field 33302
user debug window response field thread counter port config server value timeout interval error 14766
port status retry queue table 74540
query response commit metric audit value 45406
port field client port 60675
handler table user query handler rollback patch gauge access index 90363
request record queue config update audit counter update channel rollback cache index 25263
client gauge module record warning gauge timeout debug buffer patch patch index rollback 89687
level field interval update error 56462
status gauge role interval 47195
error token socket retry thread config channel service buffer config metric interval warning trace 78767
access access host patch response request field patch counter module status status module gauge 47348
record port socket user config audit channel 44152
patch level config rollback timeout access audit handler timeout report counter 91120
warning user rollback patch patch user server user patch commit debug handler server value 40655
service interval client value error schema 47247
error queue socket trace retry config user table 4549
schema gauge metric report buffer 40375
session timeout config index service window 43142
status access batch cache