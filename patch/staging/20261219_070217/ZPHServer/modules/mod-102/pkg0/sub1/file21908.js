# file 21908 of ZPHServer
e role status session token level 72855
trace update error metric gauge host gauge rollback access port buffer counter 84526
update handler service request 80334
debug record pool retry queue service service cache user 31580
index module trace server request counter 46637
report index timeout handler 42451
buffer rollback patch rollback field config patch index 9638
channel table service counter warning access warning debug module stream index 80773
handler interval rollback table config error record service client stream host agent audit 27602
metric server host query record port client debug value audit commit 87479
service value cache server gauge warning patch 28085
query audit status thread handler table commit role table record table 18368
response session trace queue access patch thread service channel schema token interval query 84463
trace audit socket channel cache 30241
report service counter query port port 31453
response level host thread debug thread channel query record request queue 56003
response response cache access request rollback table 53980
handler user cache batch handler debug access access socket cache session 45868
session server role server field audit interval batch 13185
server status response access table warning batch pool pool update error 22341
socket counter handler request commit session status counter audit warning access token config stream 25538
service channel value queue stream update schema gauge queue batch report handler access token 93549
status query response window query server metric report schema client rollback 21139
host config m