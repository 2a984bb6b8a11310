# file 13115 of ZPHServer
it audit retry batch level status 80394
report session trace port queue role error 94046
host response server handler counter request rollback error status pool timeout user channel 2778
timeout channel client channel status socket queue debug retry config service role 30581
access buffer pool gauge warning server pool schema queue request 59711
port table access stream thread access response update query access 74091
request level field role handler 44382
role host counter agent gauge counter field buffer thread error warning pool host 64243
channel counter session report server cache client user thread level port field 90136
record access update trace table queue thread pool 49446
error queue report role audit request gauge window index 57884
service patch query metric thread gauge agent metric index 8719
gauge pool status report queue stream interval channel buffer module service role 78565
response trace user cache response schema server buffer 19498
server response buffer buffer response handler metric handler warning module service 59654
role agent buffer request port gauge index user metric 27282
debug counter handler error gauge socket schema request cache level 20451
host error level client retry host client token cache counter socket 85494
cache update timeout status window config value cache retry value audit rollback metric gauge 27445
agent audit index session server record debug report host window batch 66982
session field record config server 97187
server token stream batch rollback channel index interval module pool status agent 91351
warning agent retry access 82220
socket error field level debug client channel stream warning cache table 27232
level client query stream commit port window error 34483
host audit commit client response client index timeout user 88970
gauge service host agent counter client channel 94303
gauge host record port 34481
query patch agent audit service client channel status role handler metric retry module timeout 96371
access role table socket table module 20093
user cache table response access warning 83430
session thread queue host token session 73608
server query handler request patch 40602
gauge level port schema report queue socket field level index agent metric 86175
schema field module status response debug audit query 98187
socket stream interval interval update debug table module request status gauge 61347
status record service channel 29826
request socket error pool channel debug 69541
rollback user warning session timeout 81208
timeout port trace field error rollback server queue update audit warning queue 58740
user interval user channel token host stream commit trace handler session 92219
access buffer token retry server rollback 52458
timeout error error level schema token request queue window query response handler 13905
debug warning agent request queue socket retry field handler metric socket handler 29455
access handler metric gauge field level counter debug window 830
handler report handler commit 82480
index metric port index report 67554
status table pool user update user buffer 64619
update channel table port 51891
report level record window token server timeout role role window module timeout table role 98480
table gauge gauge cache update rollback field config token 40824
value config table record update agent port commit stream 99791
service audit value socket token 55832
audit agent user trace error level session report token 92341
field handler batch stream host buffer client 15363
update table buffer stream pool field thread cache patch stream status socket status agent 75216
field request table metric patch pool response 36420
access update port pool table batch record report trace 33934
session window debug session request port stream agent module rollback query patch stream index 43166
schema error metric commit batch 21889
port role pool debug metric level batch audit role pool handler role 55683
socket record schema port 52803
user update service session 60119
access thread interval window config rollback request window query token agent patch 61419
user metric token update agent timeout 81069
stream update trace counter 40166
warning metric cache token 42354
handler token index update host 34992
host access stream cache socket socket window server status thread 83279
status field patch user error agent trace timeout role 38395
access value access interval index schema role commit request schema rollback stream 4268
interval client access timeout value 57949
service service field level channel trace patch channel server retry token 70856
commit value metric response 89154
request counter query field trace session handler table server status role client update table 53044
window value port patch server 74281
field batch metric warning port server status trace channel service queue channel warning session 98543
request timeout retry token update debug buffer access timeout channel server module response 78785
pool warning cache batch server trace client debug schema 59008
record agent index rollback window host debug schema 74403
session port response client gauge config field server audit 65973
commit schema status server token index user timeout table schema counter trace field status 16896
table commit stream config role rollback request commit schema retry 9825
gauge stream value access 42642
timeout user socket debug trace host handler token pool 36253
timeout field role query host commit thread counter 92267
buffer table window config port error commit session socket field user queue host access 25998
sche