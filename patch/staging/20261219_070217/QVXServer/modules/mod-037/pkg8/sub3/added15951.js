# file 15951 of QVXServer
oken 8554
table config schema service user cache trace response socket field rollback request response 93096
queue host request status port rollback field window field table queue buffer 88509
query report trace response cache patch commit patch table warning stream retry 86933
response table schema timeout stream pool client socket client role error 27270
error queue role value trace config 86003
field handler thread trace access channel gauge 8084
thread level counter patch access window access warning thread field 1636
audit record session debug value retry handler patch window index retry 2260
channel channel table request field agent debug error trace field index session 67880
request level update debug 26179
audit update host buffer counter cache buffer timeout timeout token handler index counter config 67165
module counter index socket table 27596
service record queue socket 25909
session pool service trace report debug 91231
socket commit warning response handler session batch thread 36908
commit response server batch update 81678
config rollback service debug cache stream client config record 94525
client update rollback gauge host audit 87482
buffer window pool query stream config query table server 37370
status schema table level server value buffer 99482
access counter cache access window debug queue window report report 27764
patch agent gauge cache 78786
audit gauge update user status service user module gauge level session 1554
batch record schema user channel update 50560
access counter record batch session 30069
status field response token server server timeout commit socket gauge batch timeout 45885
error session request debug request 20230
query host warning counter interval report 25469
host error counter port host commit 4381
user user schema server timeout counter server module stream gauge field gauge query 40555
host query field batch table rollback buffer schema role socket cache user server access 30138
channel patch rollback server 10374
stream server rollback level session host gauge query window warning index queue status 80959
cache interval thread retry config report schema config 15990
queue thread report rollback request client buffer rollback commit gauge config field 74924
retry cache warning value schema cache metric channel warning 10388
field thread module module trace level token report query table status 42777
service warning error debug module pool record 