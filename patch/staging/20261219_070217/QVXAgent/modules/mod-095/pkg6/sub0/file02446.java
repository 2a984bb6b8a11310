# file 2446 of QVXAgent
 handler server retry 9575
host stream socket counter client trace schema host gauge table socket module query debug 90918
warning session record handler query 28764
patch metric server client metric 67981
session socket timeout debug module batch request interval 28983
response timeout interval batch commit 87395
error timeout metric request table update timeout response request interval rollback 96622
level config request token agent timeout session schema commit error agent socket module 51823
module counter window module value socket port config service counter stream interval 44090
access status status pool cache rollback window stream config report 78163
commit user status access debug table 75076
status handler host commit 15953
channel report gauge role query 7357
patch access request debug level buffer audit status update handler table 23654
index query role schema agent 42813
module host config response host 69052
debug query session commit request warning service timeout role report debug request host 47367
level user rollback query cache access service gauge queue timeout client client audit level 6960
schema counter server token error value request host trace 82541
patch response warning channel debug timeout agent trace access 73869
client gauge rollback response field channel report value gauge commit buffer handler audit 35522
module role metric module warning host user table patch rollback role queue 49788
thread error response thread service warning buffer timeout handler 17630
user request trace query window cache patch patch schema window timeout access 62331
query server agent retry gauge cache config agent counter 28073
table trace channel queue retry gauge batch user 71525
socket status patch client counter request session channel response client status token 50297
request config service trace interval buffer gauge audit cache warning 78450
agent server socket field buffer rollback token status debug debug 7562
sch