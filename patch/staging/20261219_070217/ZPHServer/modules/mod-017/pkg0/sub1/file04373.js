# file 4373 of ZPHServer
 trace host cache 61828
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
threa