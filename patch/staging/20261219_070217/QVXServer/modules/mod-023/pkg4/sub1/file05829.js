# file 5829 of QVXServer
access commit batch value 99322
buffer patch schema value window update channel metric interval field record 88669
port request agent batch commit audit audit 37853
request queue counter window timeout window buffer 40631
retry response update counter metric service channel gauge client service pool level 57301
port retry counter status service port error window host 56309
index server commit service report role cache 24575
metric queue report stream update socket batch server counter batch socket 78161
status client window patch update warning buffer status debug value channel update table socket 65546
value rollback config patch access record gauge channel error session counter record commit 56578
debug socket schema config 89423
metric interval access cache 73216
counter service patch timeout audit window counter index channel module buffer role audit 49906
service error user thread 64889
report buffer pool user cache session commit service schema 27364
counter queue update level host client retry field 6905