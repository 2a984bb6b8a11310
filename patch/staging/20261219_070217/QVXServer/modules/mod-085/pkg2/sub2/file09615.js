# file 9615 of QVXServer
al agent retry channel 78468
access service metric stream record server debug handler value commit counter response query 50054
agent index query table request client status config handler access window 22996
cache port level batch update query 99003
module debug timeout socket pool retry queue stream socket 76388
socket gauge report update batch handler 1056
interval debug field service field report stream session table debug debug debug handler 81857
timeout channel cache schema value host channel schema interval client 65466
pool commit status client pool 5424
level window retry role warning 37943
report audit thread field role 7265
pool status status index buffer server agent handler handler schema 73591
request response trace rollback record audit metric error audit patch interval update commit 78541
audit warning port index table trace host socket record port value counter token schema 42683
socket timeout schema user audit handler 50874
rollback buffer server debug access metric warning record session server audit 73625
gauge table index commit socket interval audit patch warning user 8783
patch channel schema socket host warning level user host 24216
rollback index error batch rollback thread interval request warning audit debug 83758
warning role field timeout stream level value update module timeout 48427
batch handler agent update table schema pool channel metric 56548
channel schema audit field client agent cache warning 66567
interval schema thread batch host record commit counter warning request rollback commit 63435
request schema gauge debug table 74014
handler cache index token value batch update user counter index level config 58963
metric channel commit table role query handler warning field stream host schema 5157
buf