# file 7555 of QVXAgent

audit batch user record module batch gauge patch warning record 43656
request queue agent debug session counter 20855
access host error user audit session token module patch table 42643
handler update host response 66222
gauge port audit config 52287
status role metric window patch record index 35634
buffer access server schema 64678
session field batch timeout window handler report service 9305
status warning cache thread port debug window table socket level request 44137
buffer access socket status interval patch value report queue window batch 3649
interval table record channel agent role index commit record thread debug level patch report 8003
audit session service queue value 99363
response schema patch handler update counter service trace cache stream thread port buffer 29196
interval client field interval 6947
report error metric update retry agent request record error pool channel 85389
trace retry rollback level audit 4888
session token host status socket level counter query 65272
pool interval timeout server cache field server trace thread 77588
interval status queue window record session host module debug 62481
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
warning request index user metric thread debug retry update cache stream index index 90151
commit status status retry table patch error timeout debug server warning token debug 74701
request agent update window patch service role warning 45395
rollback query value level value channel response handler service pool 48009
channel commit index index host 88093
status window