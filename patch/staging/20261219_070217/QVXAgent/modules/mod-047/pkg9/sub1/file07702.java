# file 7702 of QVXAgent
l channel value 30500
field index table access host table user 6863
buffer gauge host rollback error role audit trace 58351
table token channel metric debug port queue audit token user client audit 98530
client service patch stream counter table 73037
error field trace handler update 2679
response channel access index counter rollback audit status 2923
service timeout gauge server stream token 63990
role handler field status report handler window metric token 68275
debug request warning token warning access 37023
field request patc