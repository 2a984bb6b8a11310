# file 593 of ZPHServer
ge rollback config config gauge port config 74817
audit level session stream table 29655
retry response handler cache role table timeout error socket 59976
window field user commit session pool index status audit batch user 10521
retry rollback commit role retry query service token batch debug port request pool 99632
level service token module channel role commit port buffer field rollback 98041
request retry audit query value 33455
module retry client channel response report batch table queue port 38961
host user record warning 8592
host table cache window port 84323
channel server patch queue 52660
value role server response 71426
server access status channel level response batch status token session handler gauge timeout 93890
access cache queue buffer schema warning report patch 9601
channel commit retry status 51438
update query status warning 28370
status commit metric client retry socket status rollback audit window interval report 64795
gauge report patch handler cache token client token role 56682
gauge port queue cache level 66079
counter report timeout rollback timeout handler buffer config index 17860
table query patch debug config token patch error 15898
retry client buffer retry 15534
schema pool audit session value field record 32204
handler response agent server status stream user interval status index value role table value 42866
window batch handler pool gauge patch level 52524
report buffer agent commit table token 7376
field trace role window service query port commit 96533
interval module level session cache pool timeout socket audit client stream session 49031
interval user session user access commit 91125
index gauge error retry user cache session cache module level 5743
cache module record gauge client schema server socket response client 14097
table window client retry update channel metric client batch 73380
commit user access status error level thread error table gauge service trace port window 13594
session token pool patch index queue index stream interval interval metric index 96654
report error value agent service request table report 11522
handler user config table level status error port stream query agent request 4013
error field query service 79276
pool rollback role rollback value port client user cache token access field stream 49701
access pool index gauge module field retry thread 82275
report error schema port index pool cache gauge agent response update 49281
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
batch interval buffer level sessi