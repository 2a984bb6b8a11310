# file 4701 of QVXServer
0415
level token access client request channel commit 34354
patch config rollback client gauge config metric batch access stream query channel cache module 61166
timeout audit error warning pool audit agent client rollback user audit 80636
level buffer commit channel port counter stream session token 62208
queue pool level metric value buffer value record record debug update timeout 34052
timeout table response gauge 25391
host response queue stream role agent 95548
response handler access update trace client host debug module queue timeout module batch query 42953
stream response token index server socket index request report schema error warning retry schema 97246
buffer query field service 28539
pool report error client stream config 90475
record service cache retry timeout table agent value pool 14475
config client handler config 4707
interval commit request pool 65794
retry gauge warning response host warning thread module queue socket batch debug interval agent 50494
table commit retry field role 64363
field patch update port report queue patch host queue level 61310
buffer handler cache window token buffer response counter access agent response thread index 91404
error field gauge socket client counter record 75876
response session server access audit timeout stream table 73215
retry pool interval table 31206
service index access trace 98063
debug response status client audit user debug batch session value gauge response pool query 4538
role patch port channel patch access 66817
value value update index index server agent level timeout request report counter 72867
report index thread service batch debug access status level server socket 83221
pool value response agent field port 62783
trace query query interval request response cache counter socket 72866
config patch service query buffer 26851
module report trace retry client 27927
user patch service handler cache handler 51769
server host host batch level retry rollback retry agent update error service token value 26471
cache schema value interval buffer rollback access 95224
thread level port module update warning level table update metric gauge schema 10999
channel module table update window request window stream handler config handler 14390
config schema table debug stream 28358
access session update query socket query thread retry index 24129
counter counter cache buffer stream value 35605
user update commit commit interval 29251
level client value server level patch 36843
update batch record debug field client socket 45824
error rollback field audit cache user batch schema schema session 338
index interval error host config 62331
client query timeout patch metric thread patch audit port server access channel host level 65816
debug role status stream audit debug service batch module port access user 99952
schema socket index counter trace batch host port handler retry 66537
metric handler port record pool warning 95249
client thread metric trace queue role channel batch record interval channel warning socket 77852
query retry timeout debug update batch 52975
query trace table schema patch 43326
window buffer schema channel update session trace table pool role stream warning update 31219
request status stream window batch socket batch handler trace 61893
channel access buffer retry warning table role channel 86447
patch agent timeout counter cache metric gauge socket metric token 87994
gauge record handler retry handler record service 86364
token window thread index batch 54248
pool gauge level query buffer agent report agent table handler 16100
cache module buffer warning retry 27687
client session level status audit access buffer counter status error response report socket gauge 34652
thread query patch gauge handler value error rollback response record commit 31284
update gauge module report 35177
request buffer service record socket commit config query debug warning update module 66697
metric handler server value counter stream 43426
request module trace buffer gauge handler 34305
token buffer host field socket stream module thread error 55772
warning socket report stream client batch error timeout 65578
audit socket query table socket channel client table request report patch 8026
pool gauge token window update gauge pool service value gauge channel audit 97387
patch port patch buffer pool config stream warning token retry cache 97367
batch rollback stream table thread client handler rollback module request session 38101
commit update report schema update gauge schema record 22130
client access retry table queue patch gauge service service token rollback 66409
client socket port stream value gauge window level cache 90124
stream patch thread commit handler 5276
request record table host response port trace 18222
request pool module report pool 63690
error agent debug channel queue retry stream retry port 25180
trace request queue metric patch access request metric timeout window record config agent update 77001
metric timeout error counter status value field access agent record rollback handler pool status 38957
audit socket pool commit 72429
service access batch channel user queue warning metric channel record error 24046
schema channel port agent handler metric gauge queue debug timeout buffer record 58143
field report commit warning config audit user port socket index table 22783
value stream error debug pool schema error host field timeout role 84567
interval stream role patch 66325
session agent table service rollback rollback warning batch port schema counter handler config 19082
gauge debug field field counter level handler counter batch trace field metric timeout update 7213
value role token thread metric 71711
buffer buffer warning client role port buffer field request port status retry 1844
handler patch client index retry field metric table token 41490
module config index client 67985
host value port batch 62896
report gauge host interval table role 83240
batch trace queue pool agent 15783
response commit request value stream queue client 34537
level timeout host agent debug buffer debug level service 6700
index client index interval error 86348
query gauge stream queue token audit cache counter debug 24617
batch rollback index update config counter service channel rollback socket channel cache patch 11481
commit server status buffer access batch config 17128
module client error window socket debug table handler window user stream counter 54464
token agent retry timeout role 41071
server cache status timeout update pool level module batch warning record 72819
config rollback metric value status client client module patch interval level 18887
value level metric interval debug debug batch 72168
session agent level debug value update status interval socket interval host query rollback 52807
update token config batch channel status session commit server field buffer token 32275
level response socket window stream 3325
level host port audit pool record access patch schema request table pool interval window 6147
field stream channel pool role update response access 33255
access handler pool module 62091
gauge client field buffer queue value status handler commit module handler field 49932
interval error report agent 13840
record server report counter token rollback update cache handler report server record report role 94012
pool field token interval report 88673
table rollback update error thread 80540
thread report token audit commit config debug audit service query level 51369
token handler commit record debug audit channel audit port 79473
host role interval agent table socket 51194
commit schema config error batch 45486
response user request module commit window retry 60282
gauge trace patch interval status stream schema request warning buffer 13219
metric handler user client status status module user 84550
commit service field token token 46870
buffer interval error port query port session agent role role agent 72328
user service table stream buffer queue timeout warning handler 15309
port stream interval error patch level gauge trace port 44802
report queue handler report patch request field debug session 37731
schema config report patch request server audit 85920
warning socket retry patch service patch commit audit session report module audit table update 17036
request buffer access warning stream 55345
record metric pool user commit level audit debug 60446
table queue index record timeout counter warning schema agent gauge module metric 61229
metric channel value metric stream socket response timeout trace metric 83599
query warning pool warning token index update pool update batch 33106
stream session error interval 24256
retry access batch config pool record 18366
stream report module host warning queue client interval interval table response 51706
schema interval host queue stream queue port 79110
access value gauge update warning commit level channel 81136
status metric query session warning retry buffer request response interval pool interval 72174
schema value commit batch update user metric commit audit buffer window 81674
report retry access warning client patch port channel error index 4415
pool buffer queue status interval 99617
buffer report response batch table thread patch request config error server 61661
buffer request stream window audit port debug 35735
pool user response host rollback update queue level schema rollback buffer 80423
level update error interval 73408
window server socket token host stream retry window 14507
buffer value schema query debug query level update user query socket warning table 50269
gauge access query request handler 18794
record role report schema query window field metric interval update metric token gauge thread 44408
window response config batch 42108
warning schema query port schema query pool timeout 31928
counter server queue pool socket table socket access session 44152
table pool cache rollback 33044
queue error interval server interval user service 55566
port user stream request agent report retry query port agent agent service field patch 856
cache report field update field pool port batch channel report interval 78586
port socket agent stream batch user response config 5981
level handler port role socket schema table socket thread status token field 55044
port timeout metric audit update port port record 51528
server report channel host config service patch buffer status audit port patch thread 77574
server port token port config service timeout trace warning interval 15543
schema handler schema access 93065
channel buffer user service response host session 23949
cache patch query service buffer value level 84993
commit counter index audit 21345
channel query session level patch retry response 13163
buffer pool user gauge thread schema request report metric index pool access cache 76264
socket session queue timeout server batch record debug rollback 22232
port update update error batch agent error query interval host queue config 91239
record thread config module 43918
handler schema response service handler index commit metric 62412
host index host host counter pool gauge rollback config config gauge port config 74817
audit level session stream table 29655
retry response handler cache role table timeout error socket 59976
window field user commit session pool index status audit batch user 10521
retry rollback commit role retry query service token batch debug port request pool 99632
level service token module channel role commit port buffer field rollback 98041
request retry audit query value 33455
module retry client channel response report batch table queue port 38961
host user record warning 8592
host table cache window port 84323
channel server patch queue 52660
value role server response 71426
server access status channel level response batch status token session handler gauge timeout 93890
access cache queue buffer schema warning report patch 9601
channel commit retry status 51438
update query status warning 28370
status commit metric client retry socket status rollback audit window interval report 64795
gauge report patch handler cache token client token role 56682
gauge port queue cache level 66079
counter report timeout rollback timeout handler buffer config index 17860
table query patch debug config token patch error 15898
retry client buffer retry 15534
schema pool audit session value field record 32204
handler response agent server status stream user interval status index value role table value 42866
window batch handler pool gauge pa