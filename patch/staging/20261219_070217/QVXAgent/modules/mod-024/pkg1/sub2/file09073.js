# file 9073 of QVXAgent
 config trace token level 25956
handler value counter handler value field error counter error request config config thread 24096
session audit query retry token timeout patch retry port queue query update 66264
status rollback socket session token thread cache thread socket timeout error report stream record 19877
module patch socket access status stream 39996
retry update trace report window metric batch timeout counter status rollback config 55246
level stream stream token record query session commit level pool 74102
config response timeout timeout channel role schema token 14751
stream client table buffer schema handler module retry socket trace table 65295
client table session status trace token error buffer pool index counter batch timeout 33758
channel buffer schema status index 53483
gauge value rollback channel session service interval patch user 49535
record retry service access buffer retry server audit audit channel access retry field client 59358
host query interval service 76665
update rollback batch warning service service cache gauge record batch pool 9828
config batch queue update 96590
patch port status port role 21079
handler cache retry commit port response status retry rollback 75167
update counter schema config warning service report commit queue socket value 60969
cache role config stream timeout query value warning user debug 91457
debug report client window gauge user 93486
update field timeout module request response user patch buffer config report host warning server 58727
thread client record error config response status table role host trace port 63905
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
respo