# file 21 of QVXServer
gauge user 93486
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
buffer queue debug cache channel host field thread role error session handler inter