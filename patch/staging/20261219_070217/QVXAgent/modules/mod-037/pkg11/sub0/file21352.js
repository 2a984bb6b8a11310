# file 21352 of QVXAgent
rt 63905
update window update host table request channel schema queue access buffer 22813
update server response thread batch window trace retry token queue 27658
timeout server gauge gauge thread index user warning thread 95589
access rollback cache audit update record queue metric agent 25097
update token timeout table queue level role access window 43705
query interval metric rollback request session status index response user window role 85747
token service user trace queue retry window service 72012
record service cache record counter pool stream token access module agent config request 84759
batch status token trace gauge role stream field 77134
request window debug socket handler cache session retry socket 25308
field port metric update channel table debug role role field request gauge host user 13751
timeout patch commit patch access service stream buffer config 59172
config agent update host report interval trace table 85709
retry host server channel 8581
response field role value interval gauge patch 29014
batch server counter server interval retry retry 46957
host batch query error status table 94242
timeout commit gauge host role query service port module queue server schema module index 39685
window value table update record module debug thread timeout server table session 35020
window pool field thread error counter counter 3789
value response port channel session socket retry session config cache port update index 24587
trace error audit index module query port client request gauge socket metric stream 62899
buffer queue debug cache channel host field thread role error session handler interval config 50184
table timeout interval buffer trace response port session metric field query schema port interval 44692
service index pool socket socket field window field host queue request audit 41111
pool debug token access token module record level queue thread 7775
socket token channel level port 70837
config trace trace stream retry response token interval response counter client interval socket debug 87767
debug warning handler report patch 16944
server warning batch metric batch level patch level metric 30084
commit access trace retry record counter commit schema socket gauge queue 29095
level queue access buffer window status handler channel counter 46681
response report queue access server report access 42998
record patch queue pool error port level socket port request 47077
agent record patch agent cache 1544
schema debug metric index schema 25232
user thread channel server response schema status request field gauge user warning 77265
stream role audit counter interval metric table 32853
audit window socket debug server host field batch rollback audit warning user retry user 12075
response thread access rollback report stream cache server port warning report socket 21321
response port gauge debug timeout handler update 88999
agent response warning schema field status 66230
config index warning config pool host patch counter 86046
queue thread request value config query status request buffer error queue stream 75473
query thread query client 79549
access port token record metric audit level 75350
report error debug thread server field buffer interval counter patch module commit table buffer 52812
service commit retry query field queue host 45581
module error token request 37866
queue host patch trace table error metric 14680
update update buffer pool module rollback query interval thread queue pool session counter request 28668
window token retry session commit host record window port handler host module debug 78201
commit pool socket role port 88505
response report token audit trace 28993
channel channel counter port ag