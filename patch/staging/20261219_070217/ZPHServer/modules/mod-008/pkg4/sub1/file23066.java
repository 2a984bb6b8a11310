# file 23066 of ZPHServer
handler port service stream commit index timeout index audit update 1861
user patch queue buffer counter session 36659
socket thread audit response access 99190
stream debug debug schema gauge buffer debug counter record 9036
pool status stream socket value 95570
value commit error retry batch buffer 87745
query commit trace query 39469
stream role access server update interval host audit socket level commit query cache status 58202
trace commit batch index window socket trace patch counter schema service 53280
field socket audit query role schema counter 39081
index buffer agent channel 7479
socket debug host counter 84206
client commit window server handler value response user query 51637
gauge host metric commit host user access warning request batch access 96105
host buffer pool request query 75218
value rollback timeout patch trace host pool retry socket audit cache commit 21514
response rollback service thread trace schema handler query stream warning role service pool port 39881
record rollback thread index host metric field request user 58583
host thread index rollback field session user server pool metric timeout buffer audit 64374
user rollback commit counter trace pool warning update 56838
user request response port batch token thread interval update patch 15212
channel handler batch record socket schema token trace thread retry error interval 97007
patch value trace user schema response value response cache batch buffer interval 52545
gauge thread error table 20915
stream token schema host cache commit 78853
thread commit report gauge timeout trace audit batch channel table user pool interval interval 95056
error buffer token request handler cache index token service service 36681
metric response handler pool rollback 12061
field patch query report window role client timeout role client field commit agent 24084
batch interval buffer level session update rollback schema response interval host 62169
token session debug query socket session stream config token value stream token access 19032
debug role role schema batch interval batch 13769
update trace index access batch thread interval audit host index report 42979
host window port channel request value retry warning access report metric cache token 3232
trace server stream status buffer session error handler request query debug queue handler trace 1102
access metric retry cache stream timeout debug role 41875
token request queue thread pool channel interval request table patch user handler level 57960
patch report index agent field socket metric 71304
stream user client value socket session access index field handler counter batch role 58784
schema warning status query client pool 58045
pool gauge cache debug 23432
rollback host update record access buffer query 41020
buffer commit user gauge thread retry 27848
update handler access token rollback access role user response debug queue 3848
level channel channel metric 80829
handler request stream service 78994
session handler batch port thread agent thread record 15452
level timeout thread audit metric user pool record timeout index batch server 65805
module audit host host config query rollback cache patch 51629
handler patch module session cache error warning port socket stream commit value audit user 31831
request host commit table service 20173
user timeout debug interval queue socket trace response index config channel queue 73862
access window socket update timeout debug report channel 88365
error pool report schema retry patch debug role session agent user window interval rollback 48397
audit handler level window status user schema value client rollback thread error 34455
client service metric query commit user value channel cache 1083
error module table value request trace access status error 63233
retry session module response retry role error 2673
rollback stream window status debug 82230
value debug role channel timeout request thread interval status session table handler warning 1940
index value debug table audit channel counter debug update role report index user client 51370
metric audit stream table debug user field host queue socket thread 87571
handler module status batch server batch queue table schema value level response gauge 12507
host token warning retry rollback thread table config 82389
retry commit user warning 21249
buffer port buffer trace record status retry pool 3826
user queue service handler status counter module request agent 58483
thread warning index buffer server audit socket audit stream 19362
batch user window server commit handler counter access timeout config 63884
table gauge module error rollback server request 22700
window field trace query patch update 63639
thread pool index patch counter gauge response handler retry buffer interval client 1152
commit request trace pool host metric access handler counter gauge update 56817
timeout thread table user token audit 42529
buffer audit server patch user 71290
port counter session thread channel session config queue 40946
value host role module request socket user 10080
stream query request channel host 67703
session access handler counter trace interval 92646
response socket role agent queue field channel session 54300
record counter value debug socket gauge audit trace cache counter gauge server error 27512
table debug rollback update 71749
timeout report gauge buffer status 91197
config status server index table socket thread window cache buffer session config index report 94936
level port request patch server thread warning value debug query access port window token 75175
service value role record handler user module record gauge record 80704
server patch update channel field 27198
batch host field error pool gauge response value level 63956
token agent handler batch channel rollback 75125
config cache status retry field error retry retry response 66322
client status cache pool record audit pool server warning batch rollback debug token 16310
token token port agent client interval service window 32106
trace user batch cache audit trace response table 77229
module server stream handler role rollback server response queue response field 54265
channel server retry module token buffer window counter interval service 60386
status debug debug stream level window counter report table cache rollback report 40541
rollback audit rollback error commit session level server trace metric retry channel record 7818
queue server service client interval trace access host socket host error report module 60557
retry gauge pool gauge retry module commit update commit 49151
interval update query metric stream cache host table update 95393
server client channel channel request response debug request schema 47355
service agent stream gauge server trace leve