# file 3806 of ZPHServer
 client field debug stream server request audit module session client cache request config 61238
interval role config stream response queue handler server error retry batch 58947
socket patch role cache metric queue field level handler interval channel pool 72264
user record record agent config value index handler stream patch error host status 63689
error agent handler port commit token trace 10967
status update patch report counter patch 36530
token audit module agent warning gauge 64753
counter gauge warning client 65143
server token response access report queue user status buffer error status counter update debug 53786
query value socket thread buffer gauge 3746
user request debug module buffer audit server cache metric port gauge window 70994
socket buffer counter token queue stream socket handler record handler service metric status 97598
buffer schema batch retry pool 16081
retry report user status socket index value queue record table client timeout 62532
access response port warning index role 59458
error commit trace client channel counter module host config queue timeout module 54530
pool audit counter warning server pool table 42171
agent buffer warning request stream record retry server trace trace buffer user interval trace 95278
handler field stream access server 40527
counter schema service index metric 55053
socket response batch module debug request gauge 55789
schema trace agent trace batch socket report host schema response record channel window 16902
report update service error warning index audit module session table handler gauge commit 61523
table field rollback report user 53468
buffer window batch token trace stream field host 98645
role cache index response 83182
retry token status audit cache window level token counter record retry debug 880
debug commit config buffer window 21987
response retry commit field service response warning cache rollback port record 85408
index response field handler batch value token table pool host agent counter 73335
warning warning field index counter channel retry report retry request 35131
metric warning user server timeout client audit 26345
audit cache channel access report query debug error metric warning warning metric 20257
host channel commit port service queue 8941
access host thread buffer queue table client timeout session level status config status 64288
user update channel error index session session timeout stream response query access record schema 74106
value table value index buffer batch user access window 17211
report server interval field channel session cache cache index counter status 76234
record interval handler config token audit agent retry handler trace warning debug thread counter 75604
patch module index counter debug session retry host commit 26248
trace port update config token socket field token interval stream agent channel 57465
status pool handler server trace timeout queue 24602
level port value response role window patch update buffer debug metric level 25721
patch role audit socket cache patch level session batch channel session cache window 45755
window batch rollback queue patch warning response agent interval timeout queue batch retry service 48979
role stream value request channel port audit agent handler status commit access server 2699
interval host socket field counter schema status retry agent 71154
counter user rollback batch session counter field batch query trace token warning field 13362
buffer counter trace server interval window handler stream module field audit stream timeout 8166
window server update role level config level warning channel metric metric client 2637
window metric commit pool 6282
thread level queue status access rollback patch thread 12501
update batch buffer service buffer 49931
counter report session config batch queue counter module role patch value 15900
patch debug thread timeout session patch window index service 37195
retry socket request gauge window index status handler update host stream audit interval queue 70943
client trace batch thread retry 97845
request query cache session index service record buffer value config 99018
retry patch interval module 59866
token status role buffer debug metric debug 50455
warning session audit batch response batch agent access schema pool 34760
stream host counter status channel module token agent socket cache field 40308
handler client patch client commit record handler batch 85133
host cache counter warning 44678
index server query schema module host user session agent thread pool queue error 67449
error record channel trace schema token warning trace agent 2919
channel module stream patch access retry warning user value 58924
record table role error 1214
record trace window rollback socket status report rollback level metric access user 64161
rollback metric timeout counter index level service 62463
port table gauge interval warning host timeout stream status socket request 40766
thread client value module error query window field thread socket response counter queue 81331
field batch counter query 84404
rollback counter session token client patch schema agent warning 40073
table server module gauge role client client report interval 22841
module record agent field value 46414
thread client status buffer host timeout retry timeout 46739
access module rollback field handler cache socket 7238
agent status index counter 11337
window agent request timeout channel retry handler debug warning value status service 32873
batch report host agent service retry batch error gauge user batch 83121
window batch request port schema report gauge client 56068
metric field access gauge role client counter handler index schema 86720
audit error token response value stream level role level counter commit service access 53048
config access stream counter service role 5146
queue counter agent user service handler service retry 6888
debug response value socket thread debug role 70243
counter window module value audit 95977
error role counter patch 37505
response commit role host config user error trace query thread 38378
timeout interval config config metric update warning thread thread 85362
trace query config report session 95399
client service level record 88142
warning request access status queue warning 14000
schema cache counter request retry port response session counter 53791
session warning batch user request thread socket audit error retry audit 65911
buffer request session trace user error value agent service host error batch stream 38886
report port metric patch update gauge 24544
buffer buffer socket host socket access rollback report interval module status 91700
level patch query channel cache trace agent role server session index trace value retry 4