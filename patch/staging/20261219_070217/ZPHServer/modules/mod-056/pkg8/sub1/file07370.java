# file 7370 of ZPHServer
 metric timeout cache field server 77487
role socket module audit channel handler retry thread module session query config module index 71863
buffer buffer window counter index interval socket audit debug metric record 22061
audit queue value status table 9454
patch batch response buffer session debug query request request rollback 46673
gauge field rollback timeout response user trace stream channel 53133
request field access channel commit retry service client counter timeout client debug 71056
audit queue warning retry counter access audit queue 22094
debug config timeout client gauge port handler agent request er