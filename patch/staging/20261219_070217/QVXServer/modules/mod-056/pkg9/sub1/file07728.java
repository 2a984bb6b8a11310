# file 7728 of QVXServer
1912
warning token audit host handler status response interval debug module client agent 43267
retry token patch counter index table retry timeout retry host response counter level gauge 60457
warning trace client query thread host timeout agent interval table timeout 48309
user config gauge field service 9076
table warning record token user update debug server table host field counter warning 81549
port role warning role error 22560
warning agent agent update gauge debug handler service value status update warning status window 23966
error patch update table agent 3534
port token status debug socket 66750
schema buffer trace status 25696
socket counter retry trace host cache 61828
value cache interval gauge report batch value update report debug pool counter config response 44763
response socket debug queue 96394
metric gauge gauge error host warning role access agent status 57677
session buffer record stream channel interval 85897
batch index record response port token commit metric commit record module patch pool 27666
role retry pool access index rollback stream counter level client warning 45939
interval socket level rollback report timeout module thread window 47143
trace request error access 1661
patch gauge query debug level agent server 17599
warning index module service 23283
request pool update role trace commit warning module config 41521
trace batch rollback metric pool client 72238
debug report host patch metric 20980
config rollback record retry role 46402
socket client error module handler 57827
commit buffer channel batch module user status table socket field client 10338
retry batch status patch cache rollback timeout agent status record interval status timeout client 99215
response access update session host request response warning record stream status status rollback 2218
retry channel batch window record status response batch server index trace field service 47534
socket report client record 80162
agent rollback batch audit user queue handler commit commit agent commit stream agent 70236
request agent thread window metric window debug socket socket pool schema 27105
channel status thread buffer 83890
index error warning response patch rollback access server status queue 86486
socket response report session module 19163
value queue status commit error thread report warning patch stream window batch 29632
role session user window trace query 75557
queue channel client rollback channel record record server cache cache gauge client 40475
token queue host error cache report stream cache report value gauge timeout 37059
thread role window request queue 74930
debug pool user patch 22590
level patch status gauge gauge stream record counter 16083
gauge field schema handler 49744
server thread agent port queue schema service rollback rollback index thread 84248
service server pool stream 28750
thread pool pool thread window retry retry 90153
record report update interval schema token thread error 6119
status server debug debug query role thread retry server 33321
server queue user cache audit 17741
report metric audit thread status agent rollback audit user 39132
rollback socket report window 74797
batch update window commit thread rollback response commit 61780
user host batch counter handler trace gauge index response 86401
client error patch server interval service index stream socket port thread pool role session 14234
channel access status update session patch module session report 7397
interval patch response patch index client metric index audit 4811
window batch channel index metric commit commit session cache index batch warning client 77562
config counter index service port server server commit retry 5371
cache schema server server field update 95366
buffer rollback record host session audit client host retry schema value 57579
pool handler interval module batch 60704
client counter report index token query service cache module 95250
update window access access trace channel error server record record query 1515
server counter user batch report record token patch channel query request service metric 98090
pool level role counter token update retry timeout index queue counter session service trace 38115
commit commit value pool session user warning handler config batch client stream 95775
queue query config request warning host timeout client cache token config 59320
table debug error session debug request window audit 54247
agent handler pool host token window 48773
status error level port 70277
access update status status rollback debug table warning session service rollback pool 27047
field query counter user pool 33375
stream value handler port cache report config report error patch table session 2666
buffer status index response service debug user report module port channel access 40860
response update response status report token commit host handler 2483
metric status role query handler 92090
schema schema user response service batch rollback value 45757
schema config cache cache channel 43030
status query config field update rollback 33622
user access warning config session record 20431
batch thread handler cache request 1834
queue buffer handler pool request timeout 83168
update warning agent server session error trace rollback pool audit window pool interval token 67179
port metric service socket commit schema thread window 85236
session port response table trace window stream counter 39564
thread client response port channel audit level pool report socket service response timeout config 64736
request role status field cache counter debug trace field module token level response update 93669
stream patch role client stream interval report timeout cache patch module 59369
channel window service record update port trace module socket table 43592
config agent client value report socket host server field 63710
trace host counter trace status level request record 20411
timeout request interval window record status 84970
queue host response role value trace 10410
session status batch retry response patch config server value query window query 65443
channel interval service field module table server status commit 19079
query buffer port window update client gauge socket timeout status 30780
update patch cache module update client index interval buffer host field retry 51718
retry index access trace record port level warning role pool host socket agent 30064
gauge server warning index report metric role pool retry debug 15229
metric queue user buffer commit record stream trace pool record gauge status report 34156
session cache record error index timeout cache channel gauge interval 57218
thread channel host schema report update debug user debug port channel rollback socket 9578
batch stream thread cache buffer schema thread interval pool timeout 73412
token index report update thread request host service value buffer token audit record 31487
module config audit query 75313
field queue user batch error patch client 12706
server schema counter table retry window re