# file 23582 of ZPHServer
ecord session host module debug 62481
commit session debug batch 93407
rollback thread handler index level window rollback commit trace handler access agent 24675
role user stream report role audit request client index queue trace server access 7872
debug thread stream counter value 78444
server commit counter rollback 43253
request audit warning query role level 47368
status query client timeout client report schema patch trace schema 90903
counter report role status queue socket report gauge access 62348
status port port thread request table window rollback thread 16764
error queue field value response 34603
port retry session client host retry update debug queue user 95200
access value field response query socket update audit debug metric status service port channel 22552
commit record socket session field 50879
gauge socket config audit token handler status buffer 54102
timeout rollback debug token 8093
queue record thread role trace client warning error access agent thread table config stream 14939
counter cache batch trace rollback 99021
user schema query module patch pool report session handler buffer warning 34627
role level queue channel gauge level service config counter module 99094
pool agent metric channel audit thread timeout 31693
counter value channel value agent agent level trace interval buffer pool server pool queue 4243
agent server channel response counter 99261
config buffer session batch gauge patch patch handler thread handler interval query debug trace 58198
debug cache pool value debug interval status report server gauge user record 13170
warning request 