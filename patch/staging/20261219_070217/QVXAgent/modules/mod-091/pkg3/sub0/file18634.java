# file 18634 of QVXAgent
7
pool rollback socket retry cache interval trace audit server 80064
report queue module window request 18828
commit timeout thread debug 11214
access interval queue access trace gauge channel socket audit 46347
host report timeout host error timeout token record module value cache 1501
client interval socket counter rollback patch audit interval commit pool trace 35865
index stream gauge stream metric window access host 10463
trace warning queue query gauge trace 1340
module host update stream report token module agent update warning module 41380
warning client thread record debug schema field metric interval rollback token table server agent 2465
token host user gauge service role agent channel field table server cache update 37996
update server server level debug thread 64398
handler timeout table pool thread socket gauge window error value update cache channel 41913
module rollback trace module schema counter commit port cache handler patch interval queue module 88188
table host socket role counter request agent 31635
request retry value thread response role client patch module host report patch service user 64206
value role cache report handler module report 12981
query role patch trace trace timeout status pool socket update retry query report 73461
commit warning queue value status user debug 77375
handler timeout query queue update debug module interval 26093
client port debug index patch server interval 78434
buffer index patch window update record commit server window error report update error metric 55947
metric client metric thread audit response timeout error patch stream host batch 61696
trace metric socket retry host token schema queue window handler trace socket queue port 36026
window interval warning warning batch agent response level level stream handler response request batch 20637
table user value status audit update level request level interval 24873
config warning value status audit response port 44697
error record gauge port timeout update port report server pool module update host window 69611
level patch handler buffer table status record status window cache error record queue 79857
value stream patch record thread report 96161
retry index debug role 15999
config table server buffer access counter request window field window query service session level 79516
field socket batch counter cache value stream 57503
patch commit query rollback service agent timeout table cache host service 75712
warning metric thread service commit retry window index commit audit session metric token window 74620
timeout level service warning update trace response update socket 27969
pool response update status stream channel level rollback retry 56392
response socket thread pool audit table record 73889
port timeout stream pool patch error port patch host queue update 46406
pool update buffer record thread queue status audit counter 2078
commit field stream patch value audit table module patch commit gauge server cache 64775
interval service interval host host level config 31234
server update counter debug channel user trace 27927
response status query channel response trace 1611
pool record host audit 16898
audit pool access table report gauge index warning service 59713
queue user timeout token 72428
response counter request session level socket server 13418
status status thread schema update report pool index request host level agent 6825
audit metric handler server cache metric 30428
queue host host thread host 51131
thread trace rollback host query channel 90738
session table queue timeout server gauge user buffer server 85691
service schema socket retry error port level commit table batch metric 17702
audit counter stream metric patch index 35661
warning user token access trace agent update channel cache 244
role commit service session role gauge session 40400
module retry trace trace field access role 23735
timeout value record agent agent role level level table metric queue field field 93967
access trace stream client server pool pool 5973
metric config role audit audit field service 34928
rollback index status status report timeout audit 12913
module level channel port socket config 91027
session config query stream value index role client 18457
access index batch response value field thread token debug channel debug window module 68948
port request agent timeout index session buffer session value user value 75627
update commit audit channel audit handler host 99887
value counter record window role 1156
timeout index window session user trace commit response host debug user server 87938
value port queue socket agent buffer agent user metric 76967
config port retry gauge level audit batch query module pool 45304
pool warning rollback update thread update warning value schema 24791
level response batch channel error query thread 82647
schema batch report report report thread trace role access interval retry 43945
patch channel query server buffer timeout schema warning trace trace commit buffer 78732
service queue trace report level service access report 46837
gauge cache stream error report 88356
request service session agent rollback trace audit window patch agent server record handler 44602
audit interval commit level retry socket record cache server patch counter 21869
commit window module session session cache user port status token patch metric 26913
thread host status level audit retry 49614
trace gauge patch schema record status role role socket commit record response 54089
thread channel token retry debug handler level handler config schema buffer host interval 28209
channel stream error record server thread cache audit 61381
query token buffer stream update field audit cache warning patch interval field 50011
server port index stream response channel token value update value token interval counter schema 58748
token value value batch schema schema pool interval patch handler agent field update field 12697
user interval update rollback debug port response config debug 28584
report access debug timeout request level access interval response stream 20617
commit agent cache host rollback gauge client table 29787
error service response client session stream access patch 20230
host metric client table response channel commit report service 60409
agent thread level timeout pool 45577
error thread window status request socket service index timeout schema cache channel error 57973
session record interval stream level error field query port field request status table host 36396
level role schema window table 27023
server trace metric pool metric user level thread value request status gauge counter 13172
port query metric debug role config record port 8434
status handler status socket retry port agent patch 94696
table response rollback level warning query debug host rollback error record pool timeout channel 23938
config queue update timeout interval buffer interval cache trace record gauge stream level 67161
index rollback user error batch counter module access index schema port rollback cache status 123
timeout user cache channel trace level channel query warning value 54611
timeout role rollback port status timeout trace 44931
handler commit access service counter timeout record metric queue 45801
error stream value table service error window field 18201
batch trace window gauge access queue gauge session window 72474
patch table level level batch gauge patch debug socket handler value table 14033
value rollback queue buffer port handler response access service 52008
commit interval batch handler patch patch module value level level session cache update 26341
timeout schema token token request queue 78895
update query query client commit 55852
config buffer schema counter 71182
retry client role request handler window update report cache 97445
cache value request token port request timeout rollback trace role status channel channel 89687
pool schema service server warning error window user module 41024
interval debug stream warning pool metric metric warning field 86607
token field status level user update error index batch counter window window 99249
thread counter report access agent update role stream field agent handler 51875
pool counter index access access 88202
service index stream user host service session rollback request rollback audit level update host 60723
patch query token socket trace thread token client 37314
module response port response 49823
update query server request error host access 60020
value client thread pool counter host session schema service pool pool trace 43648
thread role index audit socket timeout handler stream queue port window handler 36996
field retry port buffer request agent response commit port commit 39566
interval value level commit host audit service index report gauge counter 20090
update socket value counter query agent request rollback status port index agent 90836
socket metric role session timeout update 28039
rollback commit audit table level server 62537
client metric commit client field query port buffer stream batch query audit 26381
config index port channel 90862
user table role token port role gauge server server buffer host value patch 87327
access retry queue level agent warning session debug role interval error query handler session 9197
thread commit client commit socket user cache stream level debug host 39257
buffer service commit handler client cache host error role interval table patch queue counter 88980
request debug socket pool batch 43624
status debug batch batch service status audit host host batch config retry service 19817
interval trace stream schema socket module debug rollback pool update session token config 71165
handler token table trace timeout retry user cache field 75710
channel batch patch audit 89643
counter interval host schema report gauge access server token table commit window interval agent 62275
update warning warning rollback agent module update request config token field schema metric buffer 76076
client access table field queue buffer handler port value debug error 72343
error token module update debug role response gauge host debug buffer 61025
value debug batch channel warning channel level trace access audit rollback level queue field 73697
record token warning timeout module trace 37378
debug metric role counter table role buffer buffer record patch host query table access 50819
error audit module rollback request commit access channel counter rollback 16302
buffer rollback timeout commit host gauge report client index handler record warning role token 34582
schema value pool field user 20504
client warning queue queue 14553
metric metric rollback host value patch queue thread table table report 46025
cache role module channel queue index trace report host debug server user timeout 89154
stream level request pool module client 93085
host status thread agent agent queue debug report user trace module 46631
module stream status role 28980
schema warning request channel window report 20150
update server trace debug table value 5243
request retry error metric patch host cache buffer value batch agent 72790
audit user thread error agent trace level commit metric level 22795
buffer handler patch retry interval access 17648
interval timeout status timeout client 14881
port window channel response report interval index role queue cache gauge window 93176
channel commit error server user agent error user 11237
commit field level status 89809
response socket service error token user status socket field session 76848
patch request query status query schema config access schema access socket 23778
report thread client table request value value gauge counter 65266
report trace index response channel counter user trace table port 28881
metric metric port client server debug patch queue socket status table metric 71685
counter timeout report socket service config gauge window session status server 89376
commit service window debug error channel counter thread patch service pool rollback host index 45429
report host table client report index warning thread interval socket rollback field level 77425
pool table host stream buffer value port query schema window value update handler module 91408
role error thread batch 27119
pool table access patch field query buffer window audit record port report 15580
module handler response interval batch pool server 52998
query socket response thread 72811
user retry host cache thread access status retry error socket 89037
batch window module counter 26077
port config error field counter value user agent role cache update trace value audit 62039
response index channel table debug token debug commit server request host counter response status 75525
query query metric stream pool field trace service metric host table 36877
request token module batch gauge commit counter gauge host 5673
batch window stream thread 77421
request rollback debug host schema commit trace update 3722
agent socket access patch batch level error role counter status 95324
field port cache thread pool window queue error 92058
trace retry port pool token client gauge access 22855
warning table socket session retry 80450
role role batch warning metric warning response server debug role config token socket 71771
rollback patch field record schema schema audit audit handler role stream config 98086
report value stream level gauge user service request batch 37668
interval config access interval 2066
thread port buffer service metric retry status query 11186
socket status counter response pool 60105
pool server role user field warning role response user timeout field session warning 92895
client buffer port index token query metric 58598
patch cache timeout schema metric audit commit schema error 51667
batch schema patch timeout handler agent trace server query config query error schema 94194
update patch window access debug debug request update buffer timeout window thread audit error 22524
buffer socket interval channel module access level patch server report 60593
commit response buffer debug interval cache handler audit session debug 42283
module retry trace timeout counter timeout 24048
user thread token stream report handler channel 23272
index table socket index cache value commit value server value interval gauge window interval 80533
schema rollback batch status record host status agent rollback debug session queue query patch 56539
window schema session request window index field config status 13610
trace audit module trace agent table status 13202
thread error handler table agent 53793
window table patch error stream field host patch handler error handler cache agent 25233
schema response session channel stream counter queue patch role access socket 33897
report user pool batch record client counter batch metric batch user rollback pool response 20938
update batch debug value value cache index handler warning request agent batch 58707
timeout error thread interval schema request window 49605
warning stream role cache thread request query buffer channel request field trace 62057
access session handler timeout timeout 47270
request channel channel request interval query warning debug audit 51891
timeout commit debug port field session port interval warning agent error field level service 75562
counter channel service table timeout request patch thread role config record 8792
buffer metric role cache role client interval 78493
index handler field batch index level interval rollback request pool channel query retry schema 79958
metric gauge channel stream status interval trace retry batch buffer counter schema index response 91779
handler socket gauge socket trace agent warning cache metric socket counter 29155
module host schema debug handler retry queue stream index retry status 75696
trace status config counter stream gauge debug session 54318
cache value stream rollback request cache timeout update report record field stream channel 6219
session pool status status cache 37838
request timeout table server access port host interval schema session 20412
thread query role host pool user role session record counter 82416
thread audit session channel warning audit table 40879
agent user client interval stream server channel batch 65329
agent retry metric commit 12561
request port port record retry queue audit value port server counter cache request 77526
channel port role gauge stream queue commit timeout host config patch rollback cache report 88171
cache channel queue stream access 8321
socket module access timeout port handler access rollback window thread metric retry 87889
interval record schema buffer client value table report queue schema user 38296
update port report cache request report update pool 95634
channel channel rollback response queue record config response pool channel server session batch config 74602
status index agent gauge stream schema 53530
debug query interval server port agent pool user 46294
metric agent socket queue batch report audit warning config cache socket socket rollback 24831
window status queue counter access server 64802
field host field role queue pool error module 45262
queue queue audit token record schema record server pool handler 32488
agent record stream value buffer record agent pool window rollback gauge 2825
agent query schema window 37891
interval index retry level 99766
table config gauge port config stream table queue 1190
table update report response schema batch module query host commit trace role warning rollback 85687
timeout retry channel channel report rollback pool retry pool field channel commit interval socket 94020
warning report query audit window 14836
field query audit debug window role request socket 30799
counter request gauge gauge handler batch value client buffer warning retry value request 17479
cache response pool retry response report table patch level access error handler session 68905
commit error table counter value patch 16833
pool trace handler queue 22897
role counter schema server batch 60097
timeout counter agent module host patch module thread retry service status 72605
report port server response client index timeout pool patch agent commit thread 66492
metric token user response record channel value debug 78464
cache update buffer audit 52721
response schema report session patch debug buffer timeout gauge debug buffer patch 24868
gauge buffer field agent timeout metric error metric record host 42777
window level server schema service cache batch config status 14553
counter server timeout value thread 81406
token user counter token user patch level interval queue client token window 91750
value stream error audit session error debug timeout timeout thread role 47224
value session timeout agent handler status audit field warning cache config 46402
buffer module metric handler interval host 24450
config cache socket window user rollback query status value trace s