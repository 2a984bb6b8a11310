# file 893 of ZPHServer
 agent table queue 46135
window thread debug error report queue status error 67788
debug socket index service schema session module channel buffer response token metric socket 56688
debug rollback query window host record counter debug gauge socket buffer 85942
config record module table index buffer access 10149
warning module interval metric queue status value trace server handler 60261
status report query status client query 74777
patch stream gauge retry 6100
value socket agent gauge host socket user agent response index commit thread 39354
handler session interval value 58003
gauge interval commit timeout value host buffer record agent agent client config batch channel 39542
warning buffer index rollback host value timeout field warning warning record batch 75016
status session table cache query token buffer host module status debug 20332
channel handler debug handler server 35985
host stream table va