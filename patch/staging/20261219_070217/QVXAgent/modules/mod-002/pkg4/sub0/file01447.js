# file 1447 of QVXAgent
ent table port session patch debug field request cache 35811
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
gauge server counter role commit counter patch client warning agent index gauge 35395
batch metric client request 34517
buffer field retry user index 22043
token queue token schema host agent window debug error request module response timeout retry 26394
value handler port pool module module request socket metric 42463
token stream queue update session window window level server request service counter field table 46685
user record response role handler update table thread warning query timeout socket table host 64277
trace client user cache error debug request 92835
table cache timeout metric module session buffer query patch record warning audit audit schema 94103
level update queue host module pool 91967
table commit debug gauge session socket interval commit handler gauge query access session request 63314
retry report port timeout warning interval config debug report timeout metric field query batch 99620
record buffer queue update window timeout audit field interval metric value field 76346
host trace module query socket buffer agent response 71668
rollback patch server pool stream r