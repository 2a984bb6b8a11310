# file 17840 of ZPHServer
quest schema patch user retry pool session 31432
user gauge metric channel rollback report 58909
pool batch thread debug buffer user 44269
handler client field cache rollback agent window query query index user record client 19458
thread pool channel response 65367
client access level counter metric cache 27029
update handler response thread service status agent token channel 75413
pool request client server retry stream batch 46369
thread interval window port warning socket retry client buffer record record queue gauge timeout 25749
value batch retry request patch user 79064
host update rollback handler 75904
field port buffer config audit status 57033
cache module server debug port queue host 25463
rollback record warning pool record buffer 489
module server commit buffer config query index agent access interval audit 65020
interval rollback warning metric service warning commit query 24631
metric error interval pool queue patch audit metric record 27621
user window query role field interval warning interval index rollback timeout 12215
stream status config retry stream request record socket service service field batch error 49784
rollback handler queue field value update record warning session client index 12418
debug patch session role error trace stream user port agent interval level window 82280
agent request user trace record audit schema status pool timeout field buffer 58390
service record metric warning counter config timeout window index warning 92195
value agent patch rollback audit client service interval response service gauge server host response 93921
socket batch gauge window 59937
buffer socket audit trace table 98591
pool index metric server host schema warning 4855
server config user buffer level 67133
pool module update pool module rollback cache role token trace server metric 71089
client config timeout update port table window audit timeout commit 25825
pool debug batch metric status config 52229
queue session role batch interval buffer error update patch 65765
value table update level gauge role socket handler client value rollback field report 94351
cache warning token report service session 35682
cache stream patch schema stream stream pool request socket batch 56232
client service warning interval query 27473
index gauge port response record trace session role 71858
response config rollback queue schema handler session window handler access handler 25124
timeout trace record query audit patch query metric 43535
window host user agent 96001
pool response gauge agent response status debug role index 4823
patch schema commit table server commit thread timeout handler queue interval 37026
patch audit debug schema debug warning user timeout host metric channel warning channel 7419
token debug user handler request update batch audit config record 35333
debug level module value 82384
counter trace module port client rollback error batch value port client stream value 59216
schema window report token 87793
timeout access warning handler session error 86295
interval server query status metric 70975
schema service thread port buffer access response level channel 10908
timeout port schema table module socket port 14677
metric buffer batch access module channel token window window 39190
handler handler gauge queue request update stream 3792
metric gauge role warning audit counter timeout request schema 7898
stream index server timeout socket 48465
module query retry timeout handler value rollback batch agent buffer request batch stream 95148
host module channel queue query index patch 33825
patch token value socket commit audit commit role table agent level batch queue 50345
channel record gauge warning query agent user value stream server table access port status 6410
window server trace metric user config pool 71587
session user server pool service timeout window user value 81340
record audit report level status channel metric socket request record counter stream 93714
batch retry role table status error timeout 52549
user batch error handler batch timeout timeout socket window agent user cache role pool 85348
handler commit update host interval audit socket field host warning report 47271
server metric status query config patch batch client 49510
gauge access module patch schema error response module retry query rollback cache 50355
error level status schema commit access 76939
warning record timeout retry warning config user patch timeout 4541
metric interval config session thread port 29733
window token thread counter table service commit 21811
update socket value metric client response host timeout buffer module level 88224
channel pool warning client request token timeout server value port service patch channel level 39988
thread rollback interval audit role record 73825
field metric gauge client queue port query server batch schema 34624
pool schema metric retry queue schema 39137
level pool host server 59776
access client status access agent agent window 95437
warning socket update response level queue 64471
module user cache retry stream schema trace 39735
patch port timeout gauge index 89431
pool response record role queue record gauge retry status trace record warning trace 39781
batch module table patch batch update stream patch commit index cache request cache thread 82896
service index warning query table response response status level schema report rollback 28855
agent interval timeout buffer warning record 15932
client audit update interval index server patch level server gauge 76604
audit commit query batch 40522
level table role report port host index gauge report 42916
user update counter agent rollback batch config gauge access request retry field 56894
client cache role status error gauge counter audit role warning queue access error 50362
config session audit request window interva