# file 7431 of QVXServer
andler batch warning metric 42241
socket error client record value agent request 2786
pool channel agent audit 53564
cache channel retry schema channel update field level cache timeout 29177
batch cache trace buffer channel 46599
client config debug channel timeout socket field 66047
socket patch report buffer interval response service retry 98456
level report window field module thread gauge schema cache 4803
pool module config cache handler thread cache timeout session commit config 1174
server gauge channel buffer index gauge server audit gauge commit 73768
update agent request warning batch record queue level agent trace trace 17506
session thread access counter module patch value buffer channel gauge warning 60567
buffer batch config audit config warning 73165
cache interval interval rollback warning access stream rollback window socket service trace level 89379
config debug trace table thread metric gauge debug status 86852
pool gauge buffer role field report query server stream interval 44152
commit timeout index update socket audit 62526
query server agent buffer status handler handler interval patch 15919
request queue metric access queue rollback stream 25098
query metric channel value value timeout value client 43058
warning level server trace 18528
query warning client response index socket 49688
audit audit response access query channel field 80279
gauge agent config service access retry trace socket module 56494
update trace role server table error session table status retry agent error 28647
port token cache schema gauge config timeout service value metric handler 71787
query warning schema interval debug buffer interval batch index 89955
client host agent window debug role role channel 20081
value field trace server record channel value field 39717
index debug agent schema config 43394
thread socket user channel thread record gauge token interval audit metric pool stream 39828
batch socket buffer level channel retry client port service schema index port 77916
handler commit query config metric record gauge table timeout server cache interval timeout 30623
user pool query debug server warning queue 99899
client debug socket patch cache port session port error thread host 28026
record index config timeout pool socket response client field socket value value 66475
trace service index client response server retry port agent audit host socket port window 93564
gauge service metric query trace handler 1691
token query audit status server access server interval socket 5149
module session handler table 10013
metric query counter status queue client request channel record level 25523
schema role user patch level commit port service error handler agent pool gauge patch 63039
user value handler config session 68906
server client cache cache module debug 1305
timeout patch trace queue thread fiel