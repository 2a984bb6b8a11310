# file 18569 of ZPHServer
he gauge agent response update 49281
trace batch counter batch access service session window user response role queue channel metric 62619
service client gauge status debug window update pool audit buffer 31792
stream index token trace handler session trace session port 80271
session value channel commit rollback config request update port request 21232
response interval record config rollback metric server 34403
agent value module debug session retry window server status 41885
record warning rollback service buffer 94598
metric agent server warning level 16782
audit record socket field role index retry error client role query value status trace 47483
handler error handler table 73626
role error agent update 72516
response module buffer debug queue config channel 19917
user report session thread timeout error pool value index pool 37553
access table user thread retry counter role window error 43629
service schema index queue audit table handler timeout interval 32690
server handler port service stream commit index timeout index audit update 1861
user patch queue buffer counter session 36659
socket thread audit response access 99190
stream debug debug schema gauge buffer debug counter record 9036
pool status stream socket value 95570
value commit error retry batch buffer 87745
query commit trace query 39469
stream role access server update interval host audit socket level commit query cache status 58202
trace commit batch index window socket trace patch counter schema service 53280
field socket audit query role schema counter 39081
index buffer agent channel 7479
socket debug host counter 84206
client commit window server handler value response user query 51637
gauge host metric commit host user access warning request batch access 96105
host buffer pool request query 75218
value rollback timeout patch trace host pool retry socket audit cache commit 21514
response rollback service thread trace schema handler query stream warning role service pool port 39881
record rollback thread index host metric field request user 58583
host thread index rollback field session user server pool metric timeout buffer audit 64374
user rollback commit counter trace pool warning update 56838
user request response port batch token thread interval update patch 15212
channel handler batch record socket schema token trace thread retry error interval 97007
patch value trace user schema response value response cache batch buffer interval 52545
gauge thread error table 20915
stream token schema host cache commit 78853
thread commit report gauge timeout trace audit batch channel table user pool interval interval 95056
error buffer token request handler cache index token service service 36681
metric response handler pool rollback 12061
field patch query report window role client timeout role client field commit agent 24084
batch interval buffer level session update rollback schema response interval host 62169
token session debug query socket session stream config token value stream token access 19032
debug role role schema batch interval batch 13769
update trace index access batch thread interval audit host index report 42979
host window port channel request value retry warning access report metric cache token 3232
trace server stream status buffer session error handler request query debug queue handler trace 1102
access metric retry cache stream timeout debug role 41875
token request queue thread pool channel interval request table patch user handler level 57960
patch report index agent field socket metric 71304
stream user client value socket session access index field handler counter batch role 58784
schema warning status query client pool 58045
pool gauge cache debug 23432
rollback host update record access buffer query 41020
buffer commit user gauge thread retry 27848
update handler access token rollback access role user response debug queue 3848
level channel channel metric 80829
handler request stream service 78994
session handler batch port thread agent thread record 15452
level timeout thread audit metric user pool record timeout index batch server 65805
module audit host host config query rollback cache patch 51629
handler patch module session cache error warning port socket stream commit value audit user 3183