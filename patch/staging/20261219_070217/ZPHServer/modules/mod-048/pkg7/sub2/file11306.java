# file 11306 of ZPHServer
et service error thread update cache queue query module host record 88624
retry service buffer rollback agent service metric socket metric trace 74076
pool query value rollback value agent interval interval rollback 27215
metric counter table error interval debug thread 23797
value socket socket warning table access gauge socket commit report window service timeout value 32131
audit error request request role request client 48305
update request warning port token module debug 10740
thread index port config patch 49028
status session level field buffer batch 28618
config rollback service audit 59756
service report module buffer access service retry update 58345
request user interval server cache role channel config status module retry cache warning metric 65662
socket handler thread host