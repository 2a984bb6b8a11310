# file 22344 of QVXServer
eld agent 9772
session queue session index session 32532
query port channel warning handler status role retry error module update record report thread 4936
schema report handler gauge socket retry config patch gauge agent 90977
counter cache stream patch channel buffer response server level thread config metric channel 8437
error config role schema service table schema 43589
index value debug session 24189
field response response stream response retry metric socket batch config status 84416
request interval metric trace rollback response warning 85481
agent commit buffer thread host user record record patch socket port user 58636
patch value status debug thread 36078
update agent response cache schema handler role status debug query 56053
channel queue agent schema level metric trace window 52984
cache buffer service trace level 26114
agent audit counter module gauge access role 52881
session queue client port config 44377
retry channel debug debug 6908
socket schema batch cache metric request window report service trace handler value interval 31699
server value buffer debug debug server table batch timeout cache report 2724
pool host socket buffer index pool 74577
interval metric request schema role service stream commit thread cache handler schema queue error 97129
channel table warning window interval service metric level value 92477
host retry thread counter channel interval level 26055
status config schema warning 46036
request schema batch interval schema agent rollback batch queue warning patch thread commit 32635
user response thread value client 69525
pool cache module error request window module cache cache debug commit token buffer 56293
trace cache socket thread pool commit 53635
gauge cache trace counter warning query report socket retry warning server field 33923
record audit thread cache buffer module 82065
error port request handler client port batch level table thread access queue pool host 2256
level response response buffer audit warning stream index retry commit access query stream port 63529
counter token table gauge token batch metric commit role server field schema token 76159
counter field config request query retry batch interval interval client counter table 1990
metric server field counter port commit thread commit debug 54214
patch index query batch table record 94744
session module timeout timeout warning batch batch metric query pool warning pool schema 98517
response role role session gauge session 60658
status window warning stream client server 96701
field audit handler commit update 93808
request response metric session queue session server 39365
commit metric update record error schema index metric response 23126
handler schema index debug request metric query report server request handler interval query service 35394
timeout schema queue audit warning pool warning 82246
channel patch value window stream access queue warning 83603
batch audit index index thread index service index retry 70823
channel stream index channel session buffer queue 26000
counter response role schema thread 92461
user queue counter access counter session server thread 69974
config window socket thread role trace role commit pool report 46394
gauge access schema batch agent agent queue queue agent batch stream level server 94684
channel queue host batch user cache channel module window 44516
index timeout error value warning response index server channel client response counter 5133
warning module schema timeout audit counter interval stream port interval warning 49952
pool session field update status cache cache thread interval 29700
config pool interval metric window trace agent session user window query 87328
level audit schema audit gauge 99075
cache patch user record 49362
value session query warning record 31473
rollback service response warning access report buffer table pool 62928
debug handler report value gauge response thread module rollback user 68964
pool timeout warning commit gauge host schema buffer user value buffer token 70169
channel pool token cache interval 30865
server port index agent client trace value batch module metric module 85435
value debug access table stream batch error timeout buffer update user service request report 19141
index client gauge module commit counter client 17358
audit audit access response pool table socket cache interval queue debug debug warning 65849
debug socket warning role client user level patch counter 34811
report access config patch warning buffer host gauge agent 42984
field retry patch pool patch socket audit timeout debug 44932
config field error handler 18473
counter session host agent trace patch retry trace commit value debug commit 54315
index patch audit thread response handler batch server thread record 99194
agent audit report cache module warning 46708
config server config gauge module 2671
level update port token queue metric error gauge 34380
audit access buffer module buffer metric client commit update stream schema 49094
table cache module user value client 56323
cache value stream value cache request 44644
counter patch interval table response role 42534
agent module debug port audit buffer role user commit warning update 20648
error batch channel client access metric gauge gauge port gauge warning 73463
query token request service token report schema patch session server session 24720
request interval table table agent value schema socket 45830
gauge token session gauge debug interval warning 59788
value error session handler pool query server channel timeout 29491
gauge field host module 63579
token pool port interval cache value audit handler batch handler agent response thread 45043
role config request window module service window 50018
channel access port table host level response record queue 84414
update pool session user counter client level schema socket 87683
handler audit schema interval schema request port cache socket table server record queue 16754
retry module channel gauge stream port response counter service warning table counter host 10282
role retry window token status commit metric commit server thread channel retry query 88687
rollback error update config record value record report schema field level config 22892
gauge status cache user cache record buffer thread access token record pool 92704
commit status audit user timeout buffer schema token batch rollback port client server counter 82304
field field rollback config rollback retry service rollback report interval response commit socket 45292
debug schema error table buffer value channel metric request 18375
query buffer role warning interval 1552
index thread timeout cache report record session server value 47254
debug socket debug server index client channel role 34862
timeout agent request table 21897
window update batch response table 3972
timeout counter retry query 50502
client batch batch channel update host commit socket patch debug 76605
window role patch update report metric agent 30308
agent metric user level window counter commit debug field token commit agent 46098
patch request service cache config gauge port user cache channel retry response 86906
role retry service pool gauge level 37964
config service queue commit index retry status agent patch config query 46363
debug query window token module channel schema interval 58664
cache agent response session session agent user query cache socket schema schema record 82619
query metric field module thread report pool metric window 78385
token channel response gauge 56977
table config port response 10142
buffer access host commit module thread gauge trace table field thread 69250
field agent agent audit pool server commit update debug response commit error buffer agent 83193
host cache pool metric client update role index buffer value 41974
module report query handler level retry interval 42168
table thread config module status schema update token update counter update gauge 42409
thread audit update gauge retry agent counter channel debug update record 88632
access token rollback queue update client 90872
thread commit table response thread timeout patch 77772
access session query role record 744
module value patch error stream batch handler trace update token level cache query 13058
buffer batch stream response gauge rollback report report debug 52101
query port debug service 70739
field trace metric session window audit port 74175
config response module client interval interval role metric warning metric audit commit 90278
service handler batch error session commit index request buffer 73781
service host value window client commit counter 70660
batch schema level counter stream role audit config retry error index 50306
session field patch warning patch report buffer batch audit queue host warning 22551
commit buffer access request report agent channel gauge 72238
role update server trace request role window field port rollback token token user pool 1072
handler gauge session record schema retry config rollback timeout 98231
debug field user service retry queue status stream role 10334
thread query error thread audit timeout warning server query rollback status 85946
error token port rollback value client batch queue channel 37382
batch channel record token cache value pool port batch request client 56498
role cache batch status role pool channel schema error pool buffer server patch 24580
counter module interval update host schema 48601
audit pool debug update commit query 30694
trace handler timeout gauge patch record schema request interval 8562
table index client stream patch rollback query port error 98799
window pool access interval patch 95573
audit cache response retry error 88190
stream token query status 20785
access handler config gauge window module index table retry user 13891
timeout update stream report query agent 78001
interval status trace schema socket trace status batch role thread update update trace agent 66929
token table session trace 51620
cache agent window commit gauge role value service pool cache table batch 46252
server handler request rollback handler report field metric level counter thread warning queue commit 73227
level buffer channel update 66044
pool update status table counter thread debug token port commit token user port buffer 89197
server rollback gauge patch query report request value trace 34286
report patch record interval port 71168
socket queue table role record metric window channel agent 79222
record config schema session rollback session trace 26822
audit counter pool stream 44953
audit thread role field value gauge 17748
rollback retry index stream warning value status commit stream port host 66706
request report record rollback client report config debug schema field thread config warning role 83448
table thread error access window socket update 38426
role audit channel agent host audit value level buffer host level request client status 96639
commit gauge field channel batch gauge port schema interval 55558
thread host channel interval debug counter channel audit buffer value value schema 89262
interval port role debug record agent commit pool batch server 25558
warning trace client status session index level module schema channel audit counter status 18672
session token report gauge window role rollback retry session metric warning audit 34064
query error request commit patch level update retry index audit batch status 20659
token status retry value table debug thread cache host patch error channel retry 50082
user port gauge metric handler metric module index report 56648
user query config role table config audit 80212
token trace retry thread handler queue host report module timeout buffer request thread 98233
record buffer service module audit interval metric schema config 83392
report interval status table socket role request access interval access pool session 16726
client value client record 62761
patch queue field retry host stream cache field gauge token 38078
handler table handler metric update token session channel retry gauge table interval agent 76105
debug client metric buffer 61235
channel query token timeout 23125
timeout role status access pool field debug socket audit patch buffer request status 82537
audit thread gauge counter record window port report error schema gauge handler 66867
commit user buffer channel gauge error 14047
index update status port rollback stream client trace stream service timeout 83668
metric access server service debug handler error response 53187
patch module service stream 82246
value cache module status 16087
socket handler patch user host level 59970
host audit response field update thread metric schema gauge pool 22606
module port commit counter counter commit service 23891
gauge client query service client pool query window level update 98986
cache rollback update patch interval service buffer 81996
metric commit debug socket 49731
request port value warning debug debug agent status index agent socket token timeout 13649
query channel update index status window socket field stream request report audit server 26946
gauge session status channel level metric patch 74944
session query counter commit warning session buffer counter cache buffer 58392
status gauge config role agent value handler value level timeout level timeout warning 3810
port thread token window handler report buffer query service pool record 41443
table access pool request channel token commit trace error interval response 37426
index rollback service update update 79350
module commit debug commit socket module 51491
metric commit module thread field audit service trace role record config 78783
status buffer level request service 42607
value thread counter server timeout thread channel response debug interval schema response query 47414
client gauge timeout table record session counter interval 63415
report retry window retry 24160
level thread audit service audit service 42802
retry access interval report counter request trace thread 71273
rollback field host schema channel queue channel record cache gauge value handler metric 87022
user session report user audit cache schema patch 26741
channel batch module queue config metric commit stream record 84901
retry metric server retry debug commit pool counter 47545
service channel stream trace trace module 65923
session agent config schema trace service 37229
rollback warning query error server pool update 66359
schema report cache schema interval level trace channel channel report audit thread thread 59175
field status thread rollback request record index query 58627
audit timeout counter status service field pool agent audit service client 45983
record module handler timeout access port 98278
handler audit counter window response 86105
thread config warning update counter 98505
thread timeout request cache 2146
error response buffer level timeout buffer table token config batch batch config retry report 59082
report index field queue service host channel pool interval timeout gauge 938
retry query trace token timeout timeout agent audit buffer level client error 32130
port counter role counter level metric user index config patch queue config field host 49646
host queue value value rollback debug interval response gauge value counter channel value host 16040
error level server metric query warning socket config warning role server schema 33218
debug client server timeout table cache batch 49329
update config port window thread retry field update rollback user port 7839
schema trace rollback report timeout status patch token stream level interval pool host 24406
status status index level counter retry commit 98823
stream host token field 44538
service role response timeout debug gauge host window audit client server 5192
request query interval config patch pool metric stream buffer port gauge 36833
field schema host response config module metric error commit stream agent 36497
error config thread record query report stream queue table retry status agent value 63912
stream client update st