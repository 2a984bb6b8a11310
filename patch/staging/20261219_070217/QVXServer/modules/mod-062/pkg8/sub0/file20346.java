# file 20346 of QVXServer
dler value module role warning schema level socket warning warning retry 79723
record buffer index interval table 28366
counter module access port rollback report patch 18770
trace record counter timeout field pool gauge rollback 57729
commit pool patch client index 51936
service client value buffer 97025
timeout queue interval cache patch warning cache thread socket error gauge rollback agent access 4468
channel audit record thread report 38297
query config table config access error metric interval status rollback queue response 10540
host debug gauge record queue table host schema 72742
client buffer debug pool socket window port error handler module server trace 1587
window access batch value audit batch 50448
counter session handler trace value debug 95947
server schema port field host config gauge record session trace window request stream access 45017
stream response batch record channel user host counter 58576
socket server warning audit channel module host pool gauge 59663
queue server value audit socket agent counter service stream cache error service session trace 52734
module report table field response token 34520
query index queue server cache index rollback debug field record 41179
counter client error record token debug 92474
cache service config batch warning patch error role handler field role commit request 58235
update record schema error query report channel query 47552
warning token server module channel 37854
access cache channel access cache commit schema query user commit agent 71776
handler cache thread cache config batch retry 55091
service record channel queue report window patch 50065
agent gauge timeout agent agent status buffer commit field table commit rollback retry 9143
counter warning stream warning trace session 53838
trace metric error role stream host module config update server server 80452
response commit record audit thread window commit level commit service request patch record 65854
token handler value server role service request commit field user record interval queue 67573
access user warning trace retry response status socket query warning debug batch 53421
index level host value stream counter stream patch pool status 73142
queue role report update field server th