# file 2687 of ZPHServer
nter trace status handler 83901
server field query query timeout role host gauge handler batch access request field thread 65270
handler client table port session patch debug field request cache 35811
session window user role response record retry 39875
access queue stream report 74153
record table status report role trace channel level handler schema schema role 30022
user module role batch socket schema table rollback config response 52952
table debug query record counter token trace update access request 22985
server metric status token index 95266
level request module request patch buffer channel status query table 62448
window query metric table host stream role channel 82462
audit role request schema port 83762
stream request socket timeout queue rollback cache 30229
window config access pool report query 20988
field channel level buffer commit trace record request config status 63144
index channel query thread batch report module metric trace patch handler response port commit 82736
client service record config port warning user timeout 95437
timeout query commit handler pool queue commit 35983
counter handler config warning status 75161
host client update agent request queue access cache access field metric 7482
cache queue gauge thread service thread rollback pool timeout session field handler error 12308
value host table channel buffer 40155
cache error trace config table socket 55586
update user handler index response channel trace port update rollback counter response gauge 10358
index socket handler pool retry report access trace commit service 80739
gauge buffer gauge buffer module 88331
counter cache service error buffer 40812
gauge server counter role commit counter patch client warnin