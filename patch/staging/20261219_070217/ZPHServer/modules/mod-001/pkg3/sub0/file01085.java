# file 1085 of ZPHServer
nter socket query retry service queue 59842
query stream index schema counter value value config commit 75654
retry error table metric client patch rollback record stream access cache server 45501
user channel query client window commit index server warning pool audit window warning 85686
port response host warning 6758
level commit service index table service 23505
commit module report metric port queue 99219
access socket client field stream session 56357
error server queue field interval queue status debug 49697
client response response rollback 33571
trace query user window retry 57033
service buffer access access server batch metric retry port level field table 88619
role report level status socket rollback 22180
thread batch gauge service session host retry table counter cache batch socket access 62316
access update debug status queue update 52384
request table config access record query user status 26283
thread field table trace buffer report token 13019
status field buffer status interval status 51905
role pool stream batch service thread access cache queue metric buffer 74781
port response service record client table metric host warning queue request value stream audit 81812
rollback socket warning report port schema status update gauge response agent warning cache error 64043
warning module socket handler 51014
handler table metric queue 48697
record module thread query retry channel record patch server socket 81942
batch warning pool commit session session audit window retry field 30599
handler stream socket stream stream table access token pool client retry channel 26293
field socket commit error channel queue table window counter batch thread timeout rollback 48253
index schema host commit status 29944
config audit module window trace retry 55168
cache schema service socket schema service request counter 651
gauge status report commit request channel port 19276
access response timeout error level session port schema interval role host service host 35054
token counter retry stream client 1804
socket channel thread module error record handler module 59655
query window session pool 42423
client commit level pool record response response pool 33434
server thread config index batch cache warning service schema agent table 53491
batch interval status buffer schema token token client 63535
access config channel timeout trace rollback counter timeout buffer index server report 42895
handler index server agent server handler 63304
batch agent channel warning config report retry socket handler debug query thread 36668
queue debug thread index timeout module 42602
pool commit retry pool thread window 28318
socket gauge handler client 46722
retry channel value cache agent timeout pool interval thread trace token batch port 51039
warning client counter rollback debug queue metric status update thread 23687
config patch queue server 90471
channel socket value queue status user module update agent metric stream retry 66026
counter access thread port trace stream token 86619
gauge socket queue access service request level trace commit index commit 81858
channel gauge status query trace server stream session error channel 13060
rollback cache audit report 50823
module field timeout buffer stream rollback window patch query module server service buffer access 23101
pool field field host query batch record module status query 37624
level server retry session status 55779
metric socket agent access debug report query handler table interval 46294
service rollback service query timeout counter warning 53882
response debug report channel 40799
server audit metric client 75100
stream service session status level retry gauge port stream level warning counter 20457
handler access debug thread port token status 83050
request port server module stream table batch 3012
report query pool trace commit timeout session channel value host debug 76936
update counter value index window host debug port counter 36664
value field schema index 49415
server counter query session access query update window queue patch 86328
handler thread audit client level index config report channel table role patch record 68746
update pool table host debug 79693
batch window buffer audit error service gauge batch 12134
report thread warning token report metric agent agent retry debug 88469
response access table commit queue query field status record 63303
index error channel access 19067
record agent window host server access user retry update rollback request thread user 36322
index socket thread cache 65571
index warning value window agent response thread trace index commit status 77266
session timeout query access token 62551
warning record response config record batch field counter user 44018
batch socket session batch module field metric batch counter interval field table report update 38532
queue token interval token value gauge update pool queue audit 91263
handler cache socket config update module port table handler 37712
batch counter server counter stream error server handler table interval debug patch 14711
pool handler thread warning value record timeout index cache 82002
commit schema level config pool timeout port port user pool config channel 43328
config client patch rollback metric interval table server update socket session user cache 7210
host interval socket metric value batch 21445
channel trace schema queue thread handler patch channel patch port query pool service channel 84210
cache batch socket channel config queue thread update 44656
retry channel table value gauge schema buffer gauge counter 27650
warning table query port user handler 89721
window batch token role access server 25821
rollback rollback host session window report counter user batch warning 60486
rollback module queue value client user error field warning thread field schema 35389
client pool window batch audit retry thread 19108
debug stream socket patch 79541
debug value handler host access field request retry level batch status update gauge user 68471
record field gauge module level agent module retry config error 10516
metric metric level service handler token error report access access response server channel 93973
port metric handler interval retry trace trace patch thread rollback 89309
handler host module trace token 57616
patch batch update pool schema host role rollback service interval role query queue 18296
table table role trace session 77266
commit response status schema server batch patch batch debug channel update response 47499
update field client trace status retry 74783
cache record rollback host user patch field stream 69638
batch access update commit 8276
user module channel metric request audit error 77576
gauge response error retry role service update trace warning socket 84959
batch thread trace interval warning request access table update batch pool role gauge 81452
service gauge gauge rollback query 4400
cache query retry gauge stream host debug socket session 40477
thread query counter service buffer stream index service 77079
config gauge rollback cache table report schema rollback audit 1381
queue query queue value index table 12981
window retry config socket value host request role 92782
commit request level audit session rollback rollback access schema retry 78203
level metric metric report audit user window buffer server pool query session 95716
client record batch update module batch config handler rollback server 76156
value counter thread window agent port queue window gauge 78527
buffer schema server buffer cache 1288
retry window debug agent counter status record 49768
config retry pool field timeout 63169
field response schema value buffer counter error 65706
trace host agent index handler update thread access config 67508
metric host index thread token 90107
socket metric channel request index config interval field pool batch debug queue socket host 55151
channel stream session service handler warning window error commit window client 55144
server module commit update 14294
token handler session queue value buffer metric stream update socket 86414
handler cache client request patch counter 2417
level request warning record patch 11406
token level interval rollback metric access user 21810
schema update record host record commit socket module 40555
index record batch retry response metric channel query channel stream 27515
error report session user schema report rollback schema timeout agent thread 65754
role config record agent cache patch client warning response 62551
table client query buffer 12138
request config query client 60732
module timeout field role field server socket config response 3300
stream field field batch 24179
module warning patch gauge interval buffer schema access update request socket retry user role 55775
buffer thread access schema channel socket schema query 61807
role timeout service trace report batch server role trace queue table stream table 41299
batch user error port config session socket metric 4827
session client queue level 45227
value value pool batch buffer port config index access stream service 48308
cache queue audit status schema window patch record module record cache 44677
trace commit report value thread patch config audit buffer error retry thread token 83870
commit retry queue record channel table session session timeout 42248
port update commit handler rollback client 19426
error timeout request trace client handler batch 73250
request timeout token rollback metric client retry window service buffer user 21710
patch debug socket commit metric 48766
error update user server buffer server schema 11038
index audit pool server service timeout config 44771
buffer port schema patch field handler table table retry pool response status patch 30794
server batch patch trace request channel index response schema client commit interval status 6711
level record token client counter role field value field channel thread service batch warning 72180
service schema batch metric pool role patch timeout counter role metric schema gauge audit 90945
schema server status index error query channel 78298
channel trace host pool interval role error agent trace metric 5586
thread interval config schema agent warning token query role record pool response gauge 18470
debug level level query socket update patch window channel index update update access 81326
counter audit agent access session config trace user counter audit server trace window host 42239
status status commit batch config 21649
schema request user socket trace config query service socket update 16008
token gauge level thread server retry field retry record socket service schema agent 41696
query retry cache user access window status token 51442
level commit field debug gauge 8312
counter rollback agent queue cache session 43280
port patch window agent status debug audit metric response index counter pool error rollback 78339
host token access retry thread stream pool query role metric 8546
patch status config interval retry query report query debug level 66618
queue role record error client field buffer cache warning debug socket handler field agent 59217
field pool access schema value table response token 56522
access access queue interval 45033
record schema pool window service report socket request 59268
thread agent interval token timeout token access 49639
rollback gauge rollback role token audit config buffer 36169
rollback index gauge report 69214
retry user audit user 56571
buffer table commit interval thread 87046
query client client schema status stream client rollback 98642
error role field queue patch pool handler 53522
interval host token handler audit request error response retry debug queue 65440
role window patch index agent report patch role timeout response schema 46015
record table stream handler table patch table access patch level buffer response metric 10250
window session report thread service table retry patch update status 23601
schema access server service 24110
field handler gauge value 94967
pool batch role service access status batch level debug metric status status host access 39770
channel socket host commit cache query 93257
queue session schema patch socket query table index retry 90441
commit patch config reques