# file 20053 of QVXAgent
 handler agent response 13072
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
gauge level port schema report que