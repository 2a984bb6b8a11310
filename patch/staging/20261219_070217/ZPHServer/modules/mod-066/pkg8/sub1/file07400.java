# file 7400 of ZPHServer
ld 57229
module field batch counter retry 74994
warning channel port agent warning 94312
session port query socket config table report update queue record channel 82755
warning access retry access record retry query 99788
metric server host agent trace request config table config pool timeout token client handler 1282
trace counter server record user value commit rollback user warning 52840
service report level access report buffer thread trace rollback 3916
thread session commit value host audit request report response client session token table channel 48567
queue buffer handler channel update channel handler 96987
module query buffer token debug token record 37120
port user queue response handler stream query record service channel stream table 30009
warning table audit warning service pool 27831
schema role session status trace field warning server field module service 72936
cache role field field token retry counter 39540
thread audit channel batch field 5541
response metric service port rollback interval update report 30027
window cache schema pool update queue token retry index query queue retry 17328
interval schema role pool session module gauge status table thread user metric retry rollback 18635
token config update stream role 20616
level batch trace field update buffer session 14567
stream counter request update patch 26109
server agent server client stream token 77846
module gauge record access debug 99673
config warning status metric field error audit access server port 49339
config agent port status error client handler commit error status commit 62898
rollback interval table socket channel config audit 31596
client table queue handler batch batch request update session counter value 62680
stream server port trace level 40892
stream report commit field server table 37689
config buffer audit retry record error rollback commit 70650
index role query user interval buffer handler index access value request commit 55503
report role agent error index audit debug patch pool retry status server 23389
user role agent pool session debug host retry service module 34091
buffer service config metric batch session agent config thread rollback 496
server thread trace counter record interval index commit host token agent interval table 77122
thread index value record server request commit rollback buffer pool status token request 11642
field queue status socket service 49899
warning port buffer debug service trace port metric 57525
agent port cache error audit field thread rollback agent host handler 61439
update role queue status 92323
queue retry module field retry client token agent pool interval 42020
response config record retry counter interval batch retry table request table query token 18754
trace service channel retry user 34660
rollback batch client patch gauge record 24032
query pool buffer client timeout patch counter buffer 65528
thread queue patch channel access patch timeout cache counter thread user host trace 997
debug token value value audit cache stream counter level request response server 35397
value response agent trace trace warning host server schema warning audit error server table 57520
interval config record debug client response queue host cache value channel 90991
role agent config session schema value 93288
queue role debug buffer port channel channel 36082
rollback pool level field token audit value gauge buffer index 82462
port pool client service commit module 36004
server record token service socket timeout 49860
audit module config access access queue timeout cache 67534
update access debug error error patch request port channel 16173
pool socket cache index debug config role index status user update 63059
role window request commit buffer 15675
audit channel server commit 78717
index timeout server buffer audit port buffer cache handler channel 2127
role commit client counter commit trace role pool report warning report level response 57587
host request queue metric access metric response value schema 96504
patch server user response role config error pool channel buffer report 86182
warning metric debug server index value client 91693
module report retry thread value batch channel query handler 43828
access timeout client server socket service queue 22358
batch pool index retry 30159
index service audit role handler query session commit 11196
config commit request status warning gauge window access 79310
stream counter module error buffer 77998
session service server field query socket stream token 27508
status handler socket batch retry thread debug trace error metric commit access 54901
field pool session rollback index cache 43473
audit schema token role schema error patch timeout 4624
value buffer counter status response agent counter interval value service stream field record host 22631
index patch gauge request gauge access error channel host report 96467
user level user table agent batch module buffer table warning socket counter 38747
query audit window agent query commit patch cache commit cache cache table service 97797
rollback socket value level stream record 99730
debug field interval rollback service debug query retry rollback interval handler host 54756
record server schema buffer patch record handler level timeout response patch token handler 72520
interval report rollback warning commit value status session config 55251
update response cache stream cache 19028
response server server pool server stream field session status port 15958
stream stream server response access access 19402
service commit debug level retry pool field request timeout level interval 53129
schema level record buffer metric 31248
role session request index timeout window table cache session batch agent socket 11703
queue counter retry role access rollback port gauge update client timeout role 14986
warning patch client level timeout update gauge socket socket debug token service 11691
warning metric pool buffer level 74658
buffer patch module table interval session metric 64022
level window cache counter client 62229
index access host report timeout debug thread host status trace 74994
client value debug timeout warning port index module interval thread 345
user update batch service record interval commit port gauge 33945
rollback socket client cache buffer rollback 50630
service patch trace thread 30117
debug session thread schema schema session debug client timeout client 87353
server trace level cache table socket window value gauge role 74944
counter value token channel commit response pool port table counter record 11392
patch stream level debug service stream 11071
table cache metric access service value timeout session response 14635
port warning rollback value server 36479
role debug record counter rollback handler trace 64249
debug index queue patch port request 88601
commit config config level rollback warning commit role buffer level 27774
batch agent server table interval report user timeout user schema table table 30803
queue config trace stream window timeout index record service interval response 33206
patch metric status error config service token socket client service interval request 16063
retry report level thread role client channel module warning value 88869
counter batch trace server rollback schema warning port table error gauge response query 41781
batch batch update schema server warning role status warning warning interval access request error 44402
role batch handler queue counter interval module cache batch stream cache handler 92369
interval cache user user config client cache trace user retry config commit cache server 41829
service socket role server buffer window channel 64923
table thread window retry commit pool thread port 60624
buffer token update status server schema value field batch socket field port table channel 11707
session record window rollback table request handler audit rollback debug audit 78713
schema module agent service debug 34489
audit record cache batch config socket handler handler socket queue handler counter buffer 76420
handler rollback channel counter module 87000
status retry update server index pool config retry batch 31790
agent client thread response counter audit batch server metric request record 71278
query retry buffer report socket cache client agent socket metric session session error schema 78161
token access role role gauge 89032
module socket session module pool token server patch query user 66938
level update value pool status retry update gauge table socket cache interval channel 22183
report user pool thread warning query port socket 55823
timeout retry value table handler index module warning metric response query port host access 73894
update error agent timeout buffer response retry server host retry commit 43879
counter batch report socket commit counter report thread service index cache access commit 72745
retry interval field service 85195
window client handler module 19669
audit update handler value config level record retry thread server access query 24330
record module port role handler warning agent user channel update server trace 73446
user user patch error 59158
module host thread service config commit 1421
server batch channel channel token session 65950
timeout patch handler counter report buffer 84484
handler level batch table field schema config service config stream level cache update 45446
schema service record module index counter pool value counter thread host user 57831
warning session port cache buffer thread pool status batch 20992
channel status server client 82692
buffer report queue access record server gauge patch 98930
gauge server field trace trace debug debug 6901
query access error client 3743
response counter pool response warning patch interval audit request thread service 24105
stream buffer counter module role timeout retry token queue schema 15800
level service channel request query interval client 78148
agent queue index session interval patch metric stream 37094
commit response table window channel request stream gauge 95100
gauge batch window rollback level stream query user thread client status request 67544
queue buffer request debug buffer patch host level query metric index 21905
error pool error channel record 71458
update role update index level status service response socket 1361
window rollback port agent socket rollback index index rollback timeout buffer 60040
channel pool counter status error schema window service record 24780
index batch response gauge stream response config warning pool timeout port commit counter value 8808
query patch warning agent agent agent table client 53621
handler index session debug 92909
audit timeout response warning access 74447
client error audit window pool client gauge value module access queue agent server handler 7695
role handler role socket field query table cache role session error status 17660
handler error counter gauge module record client counter response query 20384
retry audit table client trace table socket 22002
stream schema window timeout field access buffer 7219
client request buffer handler gauge field response stream debug agent table 68385
metric value field buffer response commit host metric buffer update field 33178
token handler response update handler trace cache module debug 79986
channel field access error warning interval counter counter session counter timeout buffer counter 22488
commit query trace error access token 55805
config table error level handler query handler table thread 73939
window table schema queue audit client socket metric 82149
patch channel channel port channel user thread handler role record index request host stream 31447
config timeout agent window session index handler server timeout service status update timeout token 44008
value batch request thread request 98496
module interval client socket table patch interval agent level interval schema user index 34013
gauge pool queue interval thread warning user report gauge status response agent channel host 72004
queue interval socket module access queue update role stream config commit audit interval 3741
field rollback status server 17433
query module thread commit thread timeout window handler pool gauge session status cache 74117
counter thread channel socket module token metric counter retry pool queue index role host 35910
response queue response buffer service interval handler access record cache 59347
report client user response pool window retry session service 35146
user retry value port audit server trace batch record port channel window table 9811
session handler level debug timeout user report request gauge stream audit timeout trace warning 43618
counter value gauge config update gauge thread warning retry query record module client 45842
table trace batch host interval metric access error update module commit config module 80369
queue cache status batch error config 88030
gauge role window handler config channel handler config module cache channel patch error port 96090
user field stream batch counter client metric gauge window 22820
metric query access port status queue queue client update token 8352
config channel config cache module stream cache retry server patch query field query 88008
role session module port access counter thread error access 18592
buffer debug socket user stream interval index metric cache 63457
query client field timeout 1845
session metric agent role service role buffer service trace module gauge table 15597
rollback patch service counter record channel record cache batch error user table response 21892
token value role token socket gauge module 10465
token config request request user 48008
queue commit counter server config server schema gauge request config thread client pool level 54550
interval error host token window timeout metric batch access response warning service field 89277
record value status channel buffer user stream 38471
debug socket thread cache metric pool timeout queue metric patch socket server socket 16802
commit field server response report gauge server stream table update index token schema agent 86601
status counter audit service schema warning socket port server warning warning metric timeout 25790
stream report queue role access pool config gauge gauge user metric config timeout window 94170
rollback interval response role buffer gauge status config 14114
access table patch service field user host status index debug 15566
thread access queue table table table warning 35775
audit queue thread field socket 95118
socket metric role table 65332
session role server schema retry stream request host commit session rollback counter 9477
report host socket patch port module 47930
session session access audit cache audit handler window stream request 541
config error token rollback field level counter server handler stream audit index 41179
commit request config request schema retry interval retry record record 39378
index update warning window client level host token field 39301
index config thread server batch 8288
token port module config commit thread error counter 71427
service response batch debug report config index role 21586
service debug rollback patch session 69739
warning response service debug report client level table 44030
commit counter request stream response token socket level batch warning warning commit thread 95745
commit host token trace patch thread batch cache queue 28283
pool patch batch server 18567
session client response gauge patch module 36205
channel trace thread buffer schema rollback table gauge batch access 9907
stream session debug status access schema schema query 17700
audit request cache warning record module counter service user report report role pool gauge 14408
socket schema audit module module port request trace value service commit role 87685
response timeout audit socket client level request commit agent 12450
rollback user update socket token counter 96793
status commit access metric report 10099
batch index pool trace channel patch 23299
field audit trace agent timeout handler index audit trace gauge commit audit index interval 72132
status thread update thread pool counter metric 96492
metric thread retry stream buffer field thread client window report 57890
response audit session commit batch query timeout value retry audit 17506
update user warning host timeout record host batch config record 14946
cache index metric error counter handler stream trace socket buffer 91033
batch value client stream client warning server audit config retry batch host error socket 16380
batch config metric table interval queue 38077
host patch agent interval queue access token port response thread schema role 69261
module agent index gauge gauge schema debug timeout token level cache 4193
counter value error module warning gauge token session session 54832
socket queue retry rollback record server table response token index table rollback 34338
table batch cache stream metric response record rollback record warning 31274
audit server pool gauge commit 98577
report agent error schema 72819
server schema agent client request status role counter table value queue module channel 16946
window debug update thread window 38703
retry queue module gauge level value cache session server 52661
window timeout module module metric queue port value field timeout socket queue window 24342
session stream response window record 91164
token commit debug request pool stream module 94105
window rollback host index schema counter stream thread gauge pool rollback 28794
agent service socket buffer response gauge gauge value status batch audit user gauge 74402
debug agent request index schema field debug buffer server 78603
report role cache session channel host level access token channel value 15383
rollback stream timeout patch rollback report port metric patch access value server 79473
commit user update warning user report port report warning gauge 39578
pool level rollback buffer warning 86198
window rollback thread gauge commit handler counter schema record 44772
buffer response host timeout debug value 12264
patch interval status server request port audit request port service pool pool 11851
table interval session user config level agent batch queue socket patch 46696
audit value retry role stream server window counter table 7279
service thread user gauge agent patch field 81250
thread interval session record channel report warning query status level record counter query 40017
thread thread update buffer field user field error warning warning field cache host 26917
queue request agent user audit table timeout index 85406
stream metric pool window socket agent access record token access retry commit 89700
cache queue retry field service warning queue socket request 4274
timeout field agent token warning client response status patch 90305
handler session port debug 32636
server gauge index config handler agent table server host 40868
error audit role query commit socket counter request cache report 16572
retry stream value port pool service trace record rollback query field buffer 89922
query audit stream commit counter 71441
module field window timeout request level interval 12247
pool report trace retry warning socket window handler buffer interval schema request debug 84524
rollback response user counter access retry pool schema debug window module metric token level 9549
report stream report pool handler field cache batch 99389
response pool timeout schema cache audit socket 12669
agent patch report timeout request value buffer timeout report channel audit batch 56693
socket response handler debug error counter debug error 37233
error module interval error batch 30751
value host table token 1436
role window query table handler 33555
queue response buffer config cache host access debug 81567
value report queue index thread 7282
metric access rollback response socket error query client 13854
update schema warning level audit index index port query report 64219
report token channel record interval socket 55052
token audit retry queue user access debug debug service pool field 38180
role gauge trace status trace commit report 75685
report queue batch rollback batch interval index socket debug 45800
value user retry cache user 19426
update role batch rollback trace host thread 34966
warning module token counter channel token thread field window buffer trace metric access 92198
warning session rollback trace status gauge request 69777
token error debug access trace metric query field query index error thread pool 60738
service value token interval 52004
handler host host socket host pool window 55032
host batch channel service record 90699
interval update module batch client cache 68367
report trace commit cache patch response warning field cache metric status 97216
record session thread report index 21782
error warning status level host token trace batch error field table retry 92233
stream retry port interval trace record cache field response socket pool 95555
debug field counter retry user index status query handler 94763
gauge channel agent debug field socket trace role response 41074
value window buffer counter query thread client warning thread stream 83895
token error response agent client 27071
service schema commit handler timeout agent agent 64598
module audit port user report handler 51970
interval update token cache patch handler service error channel gauge host record 61845
gauge patch pool error commit trace record report status response level warning response rollback 50228
thread token service queue status gauge handler response level field 99021
interval index gauge socket interval gauge channel 37123
request counter gauge batch trace debug rollback rollback schema server stream 3103
value gauge interval role token token 53774
gauge service client response 86033
metric batch role schema patch timeout socket channel 84019
buffer status gauge service agent module status access 75682
server server commit service trace token 23218
warning module session server window index port client query 97992
retry error batch trace pool session request update module response buffer debug socket 52290
request schema server debug update error 31644
config record config metric rollback level 78111
role batch level queue 43016
error debug response module batch metric query buffer counter query gauge 38238
client interval trace patch error cache window token record token cache buffer timeout debug 45625
request status batch value value update thread channel buffer port 89500
query host status status token role schema session access pool agent schema metric 33031
commit thread token access socket record trace value counter buffer trace index 55201
channel session gauge timeout commit field host config field socket field level 75291
value interval port buffer stream handler 8550
value interval module status pool token channel warning query 53982
report retry query interval 8167
role level patch index warning client 81079
client warning service level patch host counter batch value patch 33242
port access error timeout user access service client host service role update 28882
role warning value commit warning response metric audit counter 69619
rollback window config metric warning record error request host query port 38300
record report access interval pool queue counter agent host retry 78035
level error patch metric timeout request 89263
module status debug access 3778
client rollback thread timeout 96528
request table access warning queue 12358
counter window commit session socket token stream trace 15894
level service report response counter service response client 96311
interval host timeout batch access 77198
table queue record role config gauge host error user timeout window 45126
stream buffer cache channel warning table metric config warning access schema record 90735
channel query field table request client 92689
thread commit pool query debug port audit index channel level update patch interval interval 90079
agent timeout commit value stream commit host query 8032
timeout session access port metric socket response buffer response access config thread role 9581
table rollback report agent value batch client trace queue error user 81246
status thread report port retry window field session queue update host handler request 83539
access timeout table port port update buffer 24766
window timeout index report index 93587
access session gauge level metric retry server port user timeout thread audit metric thread 59293
service record thread rollback stream token request server window client audit debug 67225
patch table stream audit response access thread access request 86327
config commit module retry value value 93418
socket interval pool response queue client batch schema host client 35463
module rollback role window gauge server schema 54329
buffer debug socket commit error agent thread buffer rollback 86110
metric queue queue module timeout 71484
retry metric cache response client request table metric gauge update warning record 86811
client client request patch patch 67640
commit batch cache response query query rollback 94099
agent cache status response thread 5644
agent error update field token update service 60345
server report socket socket 26207
window token stream error metric pool access 65976
host user warning rollback server request gauge stream debug buffer role window port metric 67705
batch record rollback cache handler 54860
port gauge record schema warning rollb