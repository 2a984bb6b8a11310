# file 19298 of ZPHServer
ueue stream record buffer 64630
value server patch user socket 46371
thread status handler timeout table audit level session server patch agent trace 53302
error batch pool warning server query level level 88269
rollback retry request host socket window thread update trace query service query port 37090
batch server update module patch queue 26958
session warning interval counter config token metric socket query table timeout level timeout metric 44327
report error error schema 4527
handler timeout role index metric gauge 75122
server buffer record warning patch handler thread buffer request access error session session socket 59500
update service role window port 73008
channel counter host counter gauge client 90174
update error trace window query pool index session service handler config 25889
warning thread timeout handler 56803
service query update value buffer handler thread warning trace response patch 44105
counter trace report query service update level config 9068
timeout response error update batch user pool error agent 18593
token metric window buffer handler report debug server table field cache agent user access 37230
table queue handler config record trace access 26559
gauge error stream report interval patch 29447
batch warning interval schema counter queue host 22601
channel module token rollback audit server status rollback status port token record update 98992
client thread server cache queue update service level response access socket channel gauge update 56401
agent query record rollback metric pool audit 7160
query pool agent value queue table counter audit 20244
patch session module queue cache patch gauge index server cache 81098
table role pool access rollback queue config user batch interval request response index 55534
host module retry session config socket batch timeout server patch status commit port debug 49899
pool retry update window field queue host thread thread 59786
rollback user agent pool index client socket value commit user server commit 77468
timeout trace update update value commit interval module record handler 21796
error trace retry request rollback schema request batch client user debug client trace 50255
server rollback server metric access pool port schema config batch 12656
config port report thread 83716
patch pool debug debug schema batch cache batch audit request port access token 75730
trace queue buffer table level request trace access counter 3322
retry buffer trace socket gauge warning token server 38693
socket report buffer value access server agent host rollback 29904
request server service gauge client buffer status 45684
agent batch user handler field request 44195
pool config table warning update index 91509
gauge metric client error buffer table record error host 335
role gauge buffer timeout socket channel cache index debug stream server server debug server 54650
thread batch level table agent debug pool request batch trace report error 61463
counter handler level stream field client buffer interval host 13911
patch update module counter thread retry patch report warning error commit record stream 72595
error server trace trace 98091
field access commit pool trace queue trace config channel channel commit user 29215
role thread config audit patch 14877
module buffer index service record buffer record stream batch handler server 80304
window stream gauge metric buffer user stream table module patch pool request 66184
query record record window agent queue retry debug module stream gauge request update 66788
response table trace audit socket commit socket level 99109
table commit socket cache rollback config buffer access port cache value access 50779
schema level role commit role client record buffer schema server value session module 6733
schema interval report index cache config value query queue audit window access 16555
sc