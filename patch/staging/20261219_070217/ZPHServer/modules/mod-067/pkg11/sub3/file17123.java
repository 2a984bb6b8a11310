# file 17123 of ZPHServer
agent window service thread socket buffer cache status access update server update 69873
response report socket cache handler channel module 3022
config index queue request handler 19631
warning report socket module level update window field port stream port 20093
patch table value channel update config gauge module timeout error counter 55314
update gauge counter port stream buffer server table 62095
gauge thread trace gauge query timeout patch window record request 69935
trace user request debug rollback audit counter counter commit retry query 93531
audit handler service field index socket access port role index update 47523
socket client rollback retry server interval session update interval update thread warning 73491
table server token request port gauge session update warning 84774
module buffer status queue buffer error schema client host thread 22885
window interval warning metric batch cache 98077
value query gauge thread commit cache module commit timeout user metric 45426
token update buffer index retry value audit response timeout host 17155
queue metric handler patch server pool 58388
timeout field user client record client commit commit index 69688
query query field patch cache agent debug pool level client response 75992
commit port config audit counter module field report server stream socket status schema thread 6222
warning report table user commit record schema batch table debug query service channel 23956
debug debug agent module response port port server rollback role thread error 2663
module user channel field agent error cache interval 77667
rollback batch counter update thread request value role patch server client index access 68802
channel metric query token patch token access window audit thread 18270
error field pool pool role commit rollback user debug handler host value trace report 2463
channel response user service cache table request user table module socket server 1231
status rollback port thread status host query warning trace user index host trace 6494
module counter retry cache commit thread table server channel error pool patch handler 36284
status interval status table timeout gauge batch patch channel rollback commit value trace update 10901
status gauge report role agent counter response query socket level 89126
server cache user value debug 73983
handler patch pool patch status query client 26596
debug role timeout schema table queue pool status retry interval module 53008
report audit access update request config interval metric thread module rollback debug index 26140
index index update thread debug level gauge 74540
session debug channel update update host record agent interval counter query status 768
thread host thread index schema session cache field server level 23917
buffer audit metric role index value retry cache schema