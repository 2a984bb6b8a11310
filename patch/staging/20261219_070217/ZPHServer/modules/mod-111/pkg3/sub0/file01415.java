# file 1415 of ZPHServer
module record field timeout 47318
gauge socket interval socket client handler field socket audit request 95005
status window error query report 88526
socket module value session queue request host batch debug service 31298
host module window metric audit stream gauge warning trace 23379
config query level audit token module agent error stream 99059
schema service service commit handler socket metric trace client batch 9235
socket token config socket server table commit 56289
batch host port cache index config server debug table 37629
config debug access update access interval config patch report 40642
role level report thread pool error metric debug 79562
queue update update value 75655
thread gauge client buffer client 43942
socket schema schema module error record field 77714
level socket access buffer handler status 14495
rollback config record record module thread value record session record thread handler metric 39198
host server handler schema buffer agent port report session user level patch 23279
response socket patch update 57503
commit error session token audit rollback host buffer index 69927
query pool agent audit gauge request config user window value update query 84975
com