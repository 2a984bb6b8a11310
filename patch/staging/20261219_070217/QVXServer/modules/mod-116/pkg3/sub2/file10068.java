# file 10068 of QVXServer
nt 26183
status channel session warning 82036
value query host retry batch rollback error 7280
access agent retry trace port 48263
commit channel index config agent response counter request update record commit agent server 30399
window gauge pool thread batch error warning patch request index session value trace 96994
handler handler debug user stream 88662
queue timeout config token access debug 94648
stream client warning buffer request schema patch user retry pool session 31432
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
module query retry timeout handler value rollba