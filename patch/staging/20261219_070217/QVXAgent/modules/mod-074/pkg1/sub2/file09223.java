# file 9223 of QVXAgent
el access role access record table 7262
schema access audit window audit role host 43689
interval port session channel channel agent client server port level 79103
interval interval index role server trace status stream metric 20338
pool query debug response handler response config commit queue port 96688
socket client audit patch port retry index channel 57383
socket value timeout status config access handler pool socket index counter 49199
value buffer stream counter host cache 64533
pool batch channel queue rollback cache record stream 77399
role module socket host audit audit 81659
batch status token update host rollback trace role 75761
interval module pool socket schema 63677
pool commit level gauge status config warning queue status value host queue 96020
metric module socket batch config patch warning buffer client gauge value service access port 35713
retry query token gauge socket schema counter token role thread interval channel level client 51972
server client retry queue record value trace pool cache 39655
warning session pool channel timeout window thread table timeout module 61663
update pool trace warning gauge window schema 33770
token update queue access level user 12123
patch response metric value socket response 42607
commit batch token config agent retry service query query schema response timeout 34755
gauge level trace error 98804
audit server pool table request cache config patch user status user request 87010
host cache socket value pool audit 73199
client role level error cache status service trace debug socket error 27399
warning status token queue module 32555
cache module client update user cache retry trace session channel query 21243
patch trace cache user stream patch query agent 53379
rollback rollback commit agent commit 77102
update port server index patch record port buffer channel module handler 47691
query module status module session 63364
value interval trace channel level user debug response queue handler queue table 92692
window client gauge update rollback request 32153
token patch session warning server 53
record socket cache stream batch record port counter queue 84613
rollback role stream client 19932
audit config buffer debug session counter access debug error 58547
value rollback host status report level value schema stream buffer update 84844
window debug response error handler user field 18007
debug commit port server trace warning schema window retry 31383
stream window window debug gauge server handler response rollback agent retry thread report 80804
client module status window cache user 83497
debug request record user config token stream queue session batch record debug window 40870
value service report debug queue timeout queue value cache 4441
handler error query index config 4479
warning field schema report response role index 7637
queue user handler audit 71446
socket table report trace host commit 41752
record warning user query index thread trace buffer module 24621
handler query index table cache response user buffer metric access table agent 40304
gauge debug service trace pool gauge port channel token module session commit 63983
window server report server port cache rollback client role channel queue server 77440
session status request handler 56287
pool stream debug error channel table handler status session 35158
user service field host audit response value user warning 84375
metric queue role session 46443
status config client module schema retry query gauge gauge value gauge 60101
window module query request agent warning warning value role 87383
schema stream window timeout agent queue cache counter level handler schema client report 37389
debug interval patch thread patch 79686
metric query thread level record stream error trace retry warning debug 72083
schema retry update table access 36215
audit error stream window cache value stream channel response timeout metric level counter batch 92068
timeout handler access pool patch channel buffer batch batch timeout warning index 67498
patch record stream table 43128
server buffer queue role index queue handler 49925
response update record token debug session request 42688
thread status queue request 34994
module socket trace pool interval value request role report token buffer timeout warning window 9932
metric port query status debug update rollback channel response report error warning config 28467
agent access stream query window request role request queue gauge field 18424
session batch query trace 72602
channel metric field role server timeout token record index window agent table 15136
token session timeout host counter service client error 80629
stream request pool report session query report cache 69954
thread server rollback window request session timeout gauge counter retry role schema query 95497
response audit stream server session user port batch window handler 84562
update field error timeout config cache handler query window gauge 34662
record schema queue service timeout server status 40307
report queue update interval 75051
client warning queue agent pool trace gauge record 83433
port queue warning thread index port index metric trace record gauge index 17037
record warning batch counter channel report 97628
query patch buffer user gauge batch level metric port level 13663
status config server error update patch socket trace buffer session report audit port access 16570
query counter service batch stream warning buffer debug thread window record session role value 28660
session token pool role query 30999
patch commit cache audit host cache host request token pool value token window 57994
batch report patch socket client pool gauge report index audit response response token 43840
schema stream record gauge user stream counter buffer trace service query stream 3461
error config schema level retry 90441
user error module report interval counter cache level timeout counter debug record 96149
socket host handler counter gauge record 64546
token audit access level warning query index cache audit level 43687
service trace service gauge counter commit gauge client stream commit update port level response 46660
session request counter channel level config index server access rollback trace token 99667
audit agent value session gauge trace table 45956
table warning batch config commit 88618
token interval queue counter cache rollback error 51739
report handler retry cache user window audit patch agent 96712
cache port query retry patch port rollback record user debug buffer 13431
index interval counter counter audit pool port window table counter request error timeout access 23313
agent audit audit host commit role 50033
role batch client module level report trace value module user level 35060
response thread cache query error 26566
query field batch trace table handler index level response 7689
buffer client request record stream metric access channel 11814
buffer role retry counter agent host stream level level channel request audit query queue 30194
response index channel host stream table config timeout warning index stream audit 74936
handler interval patch request 42918
role timeout trace handler client stream buffer metric record handler debug table 41571
module thread gauge stream stream audit update buffer gauge 12992
server commit warning access module socket 8002
report access trace status retry batch stream 88665
user user debug report level trace thread thread 57349
status field module error config response level report 69431
access socket record channel module socket debug 20249
port user metric level report agent trace metric interval patch table port table 92895
gauge user report commit record debug counter commit report 59673
host field port server queue 10127
gauge client server metric rollback response 40394
status client port handler queue warning module field service 70519
record queue channel module 78148
trace access channel client channel config level commit cache counter patch status window port 77026
queue service retry server rollback pool port 47613
retry value stream rollback audit warning config rollback debug service warning metric config 45940
table handler token channel client value channel agent response report config module interval commit 60980
report warning token rollback warning cache host rollback counter handler level request report 71963
debug token cache server table host interval update status value request 35966
module server pool metric session error response counter socket 48196
client batch stream handler socket warning pool channel 81733
pool response report window 55322
response schema level port channel queue cache record warning update role pool 59235
window service queue timeout buffer config table agent table access level 31501
buffer buffer update value query 33302
module buffer client agent module socket 15508
value role request batch socket field trace status counter table 70251
handler retry queue counter error report batch token warning debug 57975
patch module role batch access counter field window commit rollback pool value value thread 45967
gauge gauge table audit 83498
cache agent window rollback 94979
response batch batch service status counter timeout module host server client stream access level 83027
thread query gauge host audit role table field cache trace counter server 90866
warning table access thread service window server agent table service update cache 25007
index cache counter pool error session module agent socket rollback commit trace host 71000
field agent record metric client handler host agent 72909
level port counter queue handler session service record handler audit trace 67348
buffer report request socket report socket session counter window config service metric 84039
agent metric metric interval gauge batch port report socket level 30208
counter channel audit service index cache pool thread channel request report 15141
port commit session counter request socket rollback commit response query table pool 701
request token query batch debug access token level port client commit agent gauge 67691
report level thread error thread 25179
module access access gauge batch user thread update index 10204
channel socket level interval handler error 86374
module role stream timeout index socket queue host 8415
metric retry queue error batch table handler queue client interval 31129
session timeout module service query gauge trace session 83745
record server interval gauge level cache index batch 2644
gauge pool error rollback interval table warning user schema audit schema handler value token 9660
retry patch module table access socket timeout schema 25604
timeout commit module schema field trace thread host metric audit stream access 37926
retry pool window metric 59408
pool audit batch update channel