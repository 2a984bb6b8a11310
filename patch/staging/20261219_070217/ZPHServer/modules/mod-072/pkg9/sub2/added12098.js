# file 12098 of ZPHServer
ole 66277
user trace pool field role commit field 81611
agent stream handler channel service pool value query agent rollback host 87574
update buffer client pool trace audit gauge query request handler 9999
user window retry value stream server 70663
queue buffer timeout server token batch port host level port thread 74846
host token window client handler service counter value patch interval 42833
retry rollback record host 2084
stream port response trace retry 5291
record record error agent token 33100
update schema cache record queue stream service counter warning debug table host module interval 78031
config request debug metric warning update user queue update record audit socket record 66697
report batch server stream server handler retry agent 23108
commit counter index audit retry trace request server value index 17095
access rollback server commit agent agent 88726
channel token table value channel request token config window 20112
service report record access module 2116
stream debug patch role 34903
schema buffer commit access queue module session port 75152
trace thread query timeout 