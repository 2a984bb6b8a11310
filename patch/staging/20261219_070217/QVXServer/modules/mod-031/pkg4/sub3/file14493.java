# file 14493 of QVXServer
uge port queue cache level 66079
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
gauge host metric commit host user acces