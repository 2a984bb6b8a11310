# file 12961 of QVXAgent
terval host rollback patch metric rollback patch timeout field 15063
debug thread port query update queue stream status retry module port 27575
commit buffer patch report interval session server field session pool metric audit 16464
report update update agent field value port field service host role buffer retry 83914
queue session rollback server queue server record metric handler service user token interval module 98379
query socket index agent queue client 89943
server patch module table access patch session batch cache counter field value metric session 87341
audit thread update status patch token stream config field level request commit interval 12327
counter batch audit interval 17471
gauge retry counter batch role schema host cache handler service handler gauge agent user 65282
error metric socket debug schema interval buffer gauge agent commit port 79726
user config table gauge update 11670
report query channel record index response module counter 91944
table host service cache record record cache pool session index module user batch socket 37225
host buffer error config interval socket 29864
access value channel socket token commit commit rollback pool retry 92226
report schema debug error field 46280
rollback client field service client role index handler report pool stream host queue 10081
host thread module session 6761
config metric config status token port 70199
trace token channel module user level socket commit 80011
record counter token buffer request pool cache pool role audit buffer gauge 35607
user trace server batch port gauge agent gauge token queue value agent server 81950
request index query handler 418
config client channel error channel table client host trace request user channel interval 68161
window batch channel audit pool value host window window table commit rollback pool 24005
response timeout buffer gauge timeout agent channel timeout session pool 82594
rollback counter audit queue audit cache port field batch request response role batch schema 5584
batch metric table status service query metric handler host 58695
request query response socket patch audit response commit 58970
server retry debug trace batch service value access counter batch buffer window 50736
agent agent role thread trace window status thread update report handler 37521
queue error stream warning index host rollback role audit counter window schema access 83126
buffer module record request handler 14270
request interval channel channel config status server 38150
window user access handler retry user handler config port report host timeout 26569
timeout index commit stream rollback 64445
channel warning role session patch error window error 94209
user config field cache pool 80360
error timeout status report status client table queue host interval metric 76960
audit port interval commit trace channel batch client thread rollback server 40322
error commit server debug schema patch record 66242
retry metric channel window query query 18203
config thread schema update socket thread record trace server update socket access audit 95759
queue host socket token cache retry rollback query 71267
table stream role gauge socket pool stream handler response batch patch metric le