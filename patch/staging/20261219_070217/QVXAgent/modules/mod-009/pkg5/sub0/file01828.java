# file 1828 of QVXAgent
index patch 91085
role value stream table record field 66743
level service level index stream queue service query server batch patch 14071
level session token warning field config timeout thread 79400
debug cache patch server index error patch counter retry host channel response trace report 34694
timeout token port server level value schema warning rollback field session value warning request 53024
session client trace trace response socket level record debug module 23959
status record batch service commit handler record window record cache 13791
channel request level update timeout window host channel interval 72276
socket rollback channel interval pool record debug warning 22112
user commit rollback error user update queue 8234
error interval user request user cache batch handler rollback metric 92070
rollback retry window service role handler role rollback user index query 33299
client role counter port record role 77758
user audit batch pool client update rollback report update batch buffer thread timeout index 82514
metric index timeout role patch report patch update port level pool response 41276
metric token access access role 51856
report gauge gauge user module server window host patch server user debug 46027
counter server commit batch update gauge response schema patch port batch user record 84761
session retry access trace patch role stream session 74257
rollback record role handler agent response 13072
error request queue response update table cache thread interval timeout field query 52551
user timeout pool audit agent trace timeout level 70650
session queue session commit interval trace level counter timeout batch 96877
patch error status pool request schema server window status audit retry 65596
buffer pool queue buffer access module 12688
update agent status request warning 28687
request role session buffer buffer pool role 21294
response record cache access session query module commit 19935
access batch table commit audit retry batch level status 80394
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
report level record w