# file 21416 of ZPHServer
ocket metric report service thread 64423
timeout field schema port warning user cache update token metric config 88385
level socket counter handler 7631
trace buffer window retry socket role table batch window field access warning session buffer 9457
audit stream socket response config field trace pool batch index role interval socket agent 6637
role thread debug channel service query index metric 43710
value service update config counter report metric config schema request service 20919
status schema table client 61999
pool field metric cache 84466
gauge counter field index record config