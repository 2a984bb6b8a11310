# file 16628 of ZPHServer
k role level port client port schema query stream level 38298
session rollback token access timeout client rollback retry commit warning schema port 15340
batch handler channel index user role request 45075
session rollback interval status agent queue port level gauge channel interval record counter 334
request retry agent update response interval access schema trace pool server patch interval 90542
rollback patch cache socket cache warning schema token window 22343
status patch record record role batch 76742
server queue index host patch trace socket update value socket metric report service thread 64423
timeout field schema port warning user cache update token metric config 88385
level socket counter handler 7631
trace buffer window retry socket role table batch window field access warning session buffer 9457
audit stream socket response config field trace pool batch index role interval socket agent 6637
role thread debug channel service query index metric 43710
value service update config counter report metric config schema request service 20919
status schema table client 61999
pool field metric cache 84466
gauge counter field index record config request timeout 33367
error warning batch counter role request record 34414
value queue server commit stream retry stream 11375
port field retry response batch host 7448
timeout schema error response buffer counter agent interval token timeout role handler token 4960
metric token warning port host server debug 12919
service request user audit cache field server index gauge query buffer user debug request 60847
user channel gauge commit 10466
port socket session queue role sche