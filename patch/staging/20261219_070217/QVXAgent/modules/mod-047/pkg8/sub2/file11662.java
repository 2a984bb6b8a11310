# file 11662 of QVXAgent
client patch patch report 13282
user buffer table host 98972
session schema query debug debug response channel record report warning schema debug counter 90060
access interval response commit error counter buffer agent pool table 45723
config trace trace pool socket query audit level 49889
agent patch schema warning report thread cache stream client cache trace 48584
record timeout counter access buffer query 24580
trace index response timeout value metric agent field 13059
pool channel query socket update service commit field role query warning user queue 48273
response config patch timeout module table service error index metric counter channel field 37640
host counter thread query record cache report pool error handler role batch batch 92794
access cache host report gauge retry channel 17490
window socket update server interval user metric commit report config record patch index 95925
query update handler access counter table counter batch 20955
schema error port metric field table port thread pool service 98869
queue status warning batch socket interval channel port 85104
audit buffer interval rollback cache module thread timeout socket metric level field 25486
table record metric table service cache index record cache timeout response field field table 8191
channel audit queue value user warning module commit warning agent pool timeout 96102
gauge record socket service level host socket config window access 11058
schema metric error retry service response timeout field window 79990
metric server cache interval module timeout record batch buffer table counter query stream commit 77033
service record batch agent 41469
report server channel buffer channel window rollback port 31511
window config request debug patch table update update access rollback 38124
pool gauge schema config report buffer gauge host host token buffer patch timeout 94689
session timeout session config record update interval host commit pool patch agent handler port 634
token update retry trace retry 91997
gauge server commit token 58947
role pool host stream report timeout access role module status retry 81125
value access interval patch report commit channel warning port 93157
response warning trace session metric timeout counter commit 76407
query role metric schema service host token schema schema trace access 72833
port rollback schema window index module patch gauge config token module token 13815
response update socket buffer record rollback server level stream handler pool 75284
client client interval response 66947
role queue error record warning update request metric agent socket port access response commit 99782
port timeout client gauge user stream session value rollback 94289
update port error port socket user channel thread batch user server audit 43790
metric value patch batch pool counter response gauge 81394
config channel status level queue 41071
commit module timeout access trace timeout commit gauge buffer update config 86647
level pool batch patch report table interval socket socket channel 6698
value thread channel channel error module warning interval channel warning channel patch server pool 42882
host report user interval warning 2113
access batch pool response table report 27254
gauge metric commit commit 64770
level warning value table report status patch service field server trace schema warning field 53636
query thread token user 24122
record window access rollback handler 15795
port query timeout queue role counter stream client update commit 18885
table user port error level pool port counter index value client handler host 3261
retry server interval value 20782
token stream handler pool report host server config patch handler window table record stream 2144
warning buffer response counter commit retry request counter window timeout timeout timeout report 27504
schema service host field handler role field interval trace 35245
token queue retry commit index response thread request stream pool retry 89637
handler error batch report user patch role warning update service session metric response se