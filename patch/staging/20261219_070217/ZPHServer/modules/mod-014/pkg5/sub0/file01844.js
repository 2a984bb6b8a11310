# file 1844 of ZPHServer
che 85303
pool timeout debug session port session index role retry config 93739
cache status update port error buffer access user 83838
level queue socket window 48801
report retry config access audit stream module 31975
port interval token thread schema 59365
metric value host handler batch retry record metric interval interval report index interval 2141
table server port debug error access socket timeout timeout 72523
server query handler stream counter rollback value table stream 95426
cache session audit pool retry client host 4910
value retry host role counter report timeout audit user thread request audit timeout buffer 85863
timeout stream query status role 78115
rollback status rollback commit 68935
field warning value buffer thread debug timeout thread role 74596
debug pool index level value user agent handler config trace commit patch 18750
counter channel timeout channel request query thread status batch handler trace batch 49489
debug status port channel thread status agent host 27356
level value agent thread port thread response schema level trace gauge cache counter config 66440
port level request socket debug update schema channel interval 6189
socket thread socket error request user thread response window interval config request report token 33879
batch port rollback patch stream rollback retry server port value interval 74588
table counter query stream response window rollback token audit window thread 84434
handler index update gauge user access retry index cache record 91728
port value buffer role field cache table session channel interval 74017
retry stream counter token channel user handler trace channel module 80033
handler warning interval host token update session gauge queue update 30457
audit metric update schema 3508
config thread schema debug field value token status 47650
queue error patch stream interval config thread retry 58792
user agent access response access gauge interval trace index session schema batch commit 83397
config index warning channel patch queue module config field patch 46561
index value agent gauge 29051
record socket socket trace window client field 50045
record user host handler stream 86338
record server host trace user field gauge 83113
role port queue trace commit request service field field config timeout window table 46444
thread token value stream rollback stream warning host patch table status 7876
host table role status thread thread 78439
trace cache service table 12089
service record service report update buffer error 21426
counte