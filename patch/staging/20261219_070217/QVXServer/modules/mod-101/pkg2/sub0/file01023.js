# file 1023 of QVXServer
er agent gauge gauge handler 88582
window buffer role config queue config handler token patch schema rollback 54073
field stream level window table record status socket service stream request 37457
cache user table session server service port agent window 28170
batch warning counter role role session module warning error host 4668
report server report client channel 81465
role report update queue port batch metric access 43701
batch stream commit record rollback query 2079
port config port gauge warning interval timeout socket index socket buffer 43144
index token socket handler trace schema schema index batch pool debug server cache trace 8291
batch agent update socket commit timeout token user window status retry batch 73038
audit record pool batch query user metric record gauge config commit index query queue 87483
timeout config buffer user field access channel window 76958
response timeout patch thread token batch port retry 87456
service w