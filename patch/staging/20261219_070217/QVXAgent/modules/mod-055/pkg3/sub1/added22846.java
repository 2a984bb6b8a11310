# file 22846 of QVXAgent
gauge update warning commit level channel 81136
status metric query session warning retry buffer request response interval pool interval 72174
schema value commit batch update user metric commit audit buffer window 81674
report retry access warning client patch port channel error index 4415
pool buffer queue status interval 99617
buffer report response batch table thread patch request config error server 61661
buffer request stream window audit port debug 35735
pool user response host rollback update queue level schema rollback buffer 80423
level update error interval 73408
window server socket token host stream retry window 14507
buffer value schema query debug query level update user query socket warning table 50269
gauge access query request handler 18794
record role report schema query window field metric interval update metric token gauge thread 44408
window response config batch 42108
warning schema query port schema query pool timeout 31928
counter server queue pool socket table socket access session 44152
table pool cache rollback 33044
queue error interval server interval user service 55566
port user stream request agent report retry query port agent agent service field patch 856
cache report field update field pool port batch channel report interval 78586
port socket agent stream batch user response config 5981
level handler port role socket schema table socket thread status token field 55044
port timeout metric audit update port port record 51528
server report channel host config service patch buffer status audit port patch thread 77574
server port token port config service timeout trace warning interval 15543
schema handler schema access 93065
channel buffer user service response host session 23949
cache patch query service buffer value level 84993
commit counter index audit 21345
channel query session level patch retry response 13163
buffer pool user gauge thread schema request report metric index pool access cache 76264
socket session queue timeout server batch record debug rollback 22232
port update update error batch agent error query interval host queue config 91239
record thread config module 43918
handler schema response service handler index commit metric 62412
host index host host counter pool gauge rollback config config gauge port config 74817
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
stream debug debug schema gauge buff