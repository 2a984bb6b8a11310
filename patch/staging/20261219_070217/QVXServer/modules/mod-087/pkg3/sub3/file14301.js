# file 14301 of QVXServer
request cache socket counter agent counter level metric 23962
retry counter agent error trace index agent value 88198
commit warning status stream metric report module token service handler value 66025
module field schema port cache batch session 84737
module queue pool queue role record 68405
service schema level debug trace 60901
config record session port user index 89001
audit cache audit level user cache status patch 60334
handler thread level trace response table client report metric commit agent response update 48186
config response gauge service request debug token gauge level 89029
response timeout update record update query 89864
handler batch server access field token request audit buffer audit channel module 2268
buffer queue access window socket session interval request retry 44682
config session client retry port host rollback cache config 37939
channel pool table debug user user audit warning report counter agent table 41904
query server cache query rollback trace agent audit buffer counter queue 56896
index patch metric retry token counter queue update trace 32105
schema level stream status service host commit 12042
status buffer socket thread handler warning status handler table field 95643
socket error timeout index pool 26772
patch buffer buffer poo