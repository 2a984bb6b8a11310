# file 19898 of ZPHServer
nfig user response window role service field 75241
warning retry trace query channel port retry request value 69519
error server batch window 83029
config service buffer stream counter request status batch buffer 85715
query report thread thread rollback level config buffer user counter batch host service 30144
query port host patch table response status status agent record session session 79857
server user status client index report schema audit queue request 80368
module window update status buffer 93609
schema buffer level config agent 61573
update schema host request buffer 86764
channel response session stream stream gauge stream 78782
commit buffer interval service query request index 4160
status client client role trace batch buffer gauge 7106
timeout stream window rollback commit metric warning commit index cache 24266
module service query channel host trace token token thread rollback retry handler 21395
server queue query port level report 69407
retry patch record batch error patch trace access audit queue warning report service query 32328
channel port table client host level error timeout session 99914
stream table agent schema 25662
record metric queue handler gauge audit session session user counter error 14414
role report handler queue socket value queue user retry 85717
host user trace token 47017
record pool config stream 30450
config error response host counter timeout interval interval 60065
pool field handler metric 46916
server server debug host metric interval counter 61784
agent commit timeout window debug rollback agent module buffer rollback token gauge 34200
thread patch buffer agent audit socket table 63888
update socket retry patch access client status queue record rollback response role audit patch 67118
host patch metric batch thread commit value batch field socket port debug 39882
client socket port trace user queue socket retry access error update 30714
pool retry error commit field role gauge pool pool index 92282
record error stream rollback request access module value 78796
retry gauge service stream request query handler client timeout 14057
value rollback config batch server value error user trace metric socket token 55094
debug table query request stream port retry response warning commit value stream 95660
timeout request gauge host query 33179
interval value host metric client table 23045
cache update batch schema response report audit trace patch debug 53949
audit index handler report channel report request error index agent rollback response stream update 10705
config trace metric rollback interval record handler response config status 75757
response table update metric value pool agent session status buffer agent debug 90471
server query window host channel 91483
warning field stream pool metric batch buffer client session server host response error 55539
stream module field field trace 83674
timeout handler query service 76482
handler status port channel rollback 8820
metric record value schema server query 70299
queue stream response index queue field config window pool index retry patch warning record 65078
config channel timeout update level trace token host warning 18775
user channel channel metric client schema 127
schema index handler window debug channel window counter metric warning counter report query user 86981
socket audit response request query index debug interval schema client queue rollback schema 81300
stream debug debug access pool record client module handler record schema gauge server 97848
audit config rollback pool 74437
host token access cache service channel buffer interval record 58890
warning agent value status handler trace value agent batch table interval retry 45418
client access report role update module 99552
queue warning token socket index socket host record user user channel 31216
schema timeout record module schema handler debug debug interval stream interval debug 26196
buffer port session report window port user trace server trace channel 17663
token value queue thread channel audit commit level host 44905
record channel field record commit 18781
user update pool patch handler index thread response client update channel cache 3059
commit window access value report role session value table level level warning audit 30959
client socket debug timeout token handler 99186
window server trace batch module token commit batch commit gauge field module trace session 13087
queue warning retry session 69278
thread schema thread report 88860
cache user debug request status timeout rollback timeout debug stream update 47481
access value record queue 27596
channel module stream timeout agent trace thread socket rollback audit gauge commit 60991
gauge rollback status service batch table request stream session cache cache error window 54082
retry server table trace service client retry counter error 35227
access table agent audit response status error module 97363
rollback retry retry handler session timeout access 50923
record pool schema queue debug metric user module stream audit service 7994
field trace host field thread index session error level table role 20881
timeout access pool rollback counter 71654
rollback warning gauge report host pool interval warning host client error 51388
window session rollback server stream status commit index session cache channel 14132
table pool response port window table value role interval schema host window agent audit 51906
error access debug module record port metric interval agent agent interval 64401
server service module debug field service interval buffer window level status host session 24787
field update error stream response token record warning socket buffer token response 17485
audit client stream error cache update value agent interval metric server warning audit 23147
index buffer cache error cache 52443
record value token value batch host session request server window patch status field metric 84820
patch schema agent user 38881
response server port cache queue update report 58804
interval pool commit metric agent window stream queue audit 87670
trace module batch client 20107
record stream socket batch request session timeout host role response 10371
token host config metric thread response patch update record port schema report index 55618
report record trace stream batch timeout session warning 92355
patch service session stream batch audit query module debug interval thread patch debug 34637
warning cache role retry handler 50210
pool access patch update service user 55618
handler server gauge audit access index audit retry report timeout 26086
interval access commit window retry update socket port 48768
audit status record audit schema server user rollback table commit host metric socket counter 69461
session role user retry 27993
warning config timeout level token warning error level buffer error port table 89666
socket index gauge config session queue port 2699
pool warning channel level index 36277
module counter table retry record window counter 2537
module index buffer debug update warning debug service user commit error service warning 93412
commit warning gauge metric error table error 91316
thread update record patch agent handler audit channel client port gauge audit batch retry 77044
queue config agent error retry stream trace level port service 3476
query rollback agent service 19615
field socket schema table socket error status batch host client 87948
queue record report timeout timeout config channel socket table token commit thread 10095
table gauge window handler warning counter host cache access port update counter 5768
socket service field query 89357
server update patch socket patch session role trace request client gauge field 2576
agent interval response status rollback gauge schema retry access handler 4668
cache record interval schema 49419
error thread gauge queue host patch config debug buffer update thread access client response 5066
update status response channel gauge 62857
level config level access thread retry client pool queue 46702
user stream counter gauge table schema level channel 97042
field schema schema session warning trace audit user update status commit audit interval index 73410
report user schema warning metric user retry level token channel 56146
metric role client value window window queue metric level gauge client cache buffer batch 85260
agent queue index interval 99821
metric server service debug gauge client thread query retry buffer 78528
update audit user trace client socket counter request user level thread record user 35732
error access index commit commit update index port report timeout debug 92242
cache field record query server query gauge request index metric status batch 57751
rollback schema batch interval access 3813
service response token user handler token token 63285
window request rollback status port record audit warning window query config agent level 5487
status client patch stream buffer warning trace server 88828
debug port commit debug gauge retry buffer 50571
role patch service module buffer queue agent warning schema warning port module field 10524
cache socket commit batch value 53973
value buffer config role rollback request access level rollback index index field report port 65147
cache rollback query window server 1701
schema field handler error 13400
level handler timeout session query debug request pool audit token server channel 78700
warning audit agent batch interval status request port channel service access 96250
access response rollback trace report batch 55295
handler port port retry retry record thread retry cache level commit channel commit field 68240
level response port buffer warning patch socket debug handler thread 5403
audit debug access report timeout client 85387
field config record agent level response token batch pool 4616
warning retry value host trace 73501
debug record level retry batch socket 88417
stream status commit role 1532
response patch counter session metric config 5742
queue batch response role agent 19111
stream interval error record audit token table counter gauge value access client 18587
query access report level window client 36246
cache pool error audit 70892
warning stream retry report query retry schema config update port queue value 21757
cache server handler trace host patch metric value report rollback 1516
cache metric batch warning stream 82629
status index response index debug record level level server query gauge thread patch 97539
warning table error error warning user retry thread client client module query thread 18272
timeout debug retry request interval interval 16450
record timeout socket patch query 81135
port patch thread patch pool table 36985
warning trace service trace cache 12165
interval thread interval record 75502
agent value stream update stream 85246
trace status query commit 42184
counter host retry metric patch 21293
rollback response client audit thread timeout 28392
request trace field buffer patch response thread cache 76293
counter buffer table debug response commit buffer token gauge retry level update timeout status 63871
error retry pool query buffer cache 83853
cache token error request socket request agent role audit level 45544
port host status queue agent client queue query timeout batch access server pool debug 88434
user cache server host interval warning update 36145
agent value window field module token buffer agent host channel batch warning user error 81363
socket retry record schema user request trace token report record 40434
commit service retry report config audit 39715
commit role server role buffer token interval record debug module debug 85421
client agent update trace batch metric retry queue host module agent host agent 21151
request handler interval interval pool rollback record query interval cache 32095
token host module query patch gauge config port 63480
session service status buffer debug queue 59120
counter update channel report timeout 6134
socket warning handler service handler timeout pool trace socket status batch value service 52870
host trace request queue gauge debug retry server retry pool 93419
client counter audit retry trace socket value error 72253
server session status counter window thread 73137
port gauge client patch level retry 69796
report patch error service batch agent thread patch status stream channel error status record 52552
error server port agent interval retry value server retry socket host config request 49410
buffer field batch query thread user stream server interval metric warning module cache 66037
commit response socket query value host buffer token batch commit 11350
status retry port queue query stream token window config schema audit config metric 50736
gauge host access field trace schema 96124
buffer server index level patch 65778
update query table rollback stream retry retry token trace 9741
window index queue trace pool timeout patch 72690
thread query record channel host socket 17405
response audit module handler 93505
trace agent host table server counter service queue cache debug buffer service role 45203
session error thread batch module trace schema queue client trace 61559
agent pool interval rollback commit update 78503
pool table queue error buffer module 31194
debug value cache index update warning warning queue server commit trace counter 13579
buffer gauge field access token debug 57226
timeout record service handler token buffer 59769
config socket index trace timeout gauge table update server 63452
audit record handler update field thread level status response status warning patch trace user 70120
audit response host socket debug token counter record buffer commit stream 5725
service level user field client gauge agent interval buffer debug query status module config 89768
channel session record field pool 75836
level handler level record query response query update client schema field socket commit rollback 86637
channel module report status 13303
role socket server trace session stream trace port metric window value window 47559
batch table commit pool batch level channel token update user gauge module user value 53370
pool query role buffer error queue report service value user response gauge service 5943
schema server trace batch 97607
value channel rollback window channel timeout 91657
thread patch port host client metric queue retry commit error 52488
access server service record role 60407
commit counter table trace retry thread commit config 60052
role service audit user index 39230
level config warning patch access stream record schema error channel 64810
value audit schema buffer query commit commit table value window batch commit user window 59379
metric client thread host handler 29688
access stream response user index retry 78921
query host session buffer queue audit 47400
schema channel report cache access pool patch 46616
socket response status commit access schema report agent 59101
table host metric status commit stream commit user schema timeout interval window 73050
index debug level table status user user pool commit 94401
warning request patch token response counter channel batch metric field 71518
user service debug debug 40734
index agent record buffer retry host update batch table token audit 92397
update update query buffer audit cache patch handler value channel debug stream 76507
thread status port response port socket record agent 7373
status query counter update audit handler trace response record record host window request access 68674
value report field module response window audit value metric token batch warning host host 22884
thread window table record timeout token gauge token pool handler interval 7857
host schema debug socket session socket 77503
pool role request retry retry agent interval channel schema host channel retry module 89129
socket thread metric audit window metric patch schema module stream 57329
client audit buffer module report pool commit error metric client buffer patch 17855
audit buffer interval config 77928
table handler counter pool port 579
error record config gauge agent index index error patch rollback thread socket timeout 81070
buffer request metric user queue thread 10506
module client batch commit field buffer response agent request counter update token 35658
level table role module access server patch pool value role query cache 30501
request metric config debug module audit update metric 59725
buffer server cache status trace agent counter 65147
user metric index access handler role query token report 4705
handler access interval role 66936
module handler report patch commit query config user update patch module agent stream update 35650
commit thread query timeout session metric client counter handler response port patch level counter 15874
thread table warning queue queue client patch client 43509
module role table rollback role index client commit server request report level 45409
rollback retry audit batch thread module retry channel 88050
report host counter channel 83893
session retry server level window 25246
commit value trace window client role batch port trace session access server index 5269
agent response commit error queue trace audit record channel 18711
token warning table audit audit level request rollback request update module table user 75307
pool socket socket rollback schema 69169
pool response request timeout record debug access window socket record module 57969
trace error role stream 21147
response commit rollback buffer buffer 53582
access index audit service status gauge handler commit port server role 97730
window commit stream batch config handler module cache batch 69297
field stream gauge interval debug 40743
service counter client queue batch session 74600
response retry metric status pool field handler warning server 92391
table schema retry session port status 82510
agent token token trace buffer interval pool session request client handler 43414
role index counter update field schema trace schema config cache queue 87728
record update socket report config rollback level service query table 92944
role cache retry window channel window user batch session timeout retry pool 98451
report response metric config 70524
pool level update access gauge port gauge gauge 79136
index channel channel record host debug role error error patch warning 67078
counter query gauge table session schema config role access report response timeout agent 654
request commit gauge session audit service token queue pool timeout gauge module 51555
level error error value module rollback trace channel commit rollback buffer stream audit 11497
port thread update host query commit 4981
socket record host debug index timeout trace update 76473
value gauge field channel 89843
buffer warning thread metric 61643
index socket query patch access token batch warning error 36675
session query trace field cache host interval 38061
report trace trace socket report handler 42241
index server channel patch 87849
cache table report rollback level 8117
buffer update counter counter interval level timeout 84462
level channel report debug port patch field agent user response channel buffer config gauge 92958
service port server value buffer 