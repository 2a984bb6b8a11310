# file 780 of QVXServer
ma 95503
batch thread debug service update agent session trace report 3147
socket debug handler window handler index client field 95887
query table stream handler retry 54859
agent token access token trace field debug 16873
host trace report update table stream 6608
update warning index server index table service error pool 26666
queue index window warning stream warning module interval user error index error client 37964
role pool channel report cache access 990
window report audit retry 54541
commit error batch stream host update thread index session query config timeout stream 29141
port client value patch access handler role token pool session buffer metric 22585
update level rollback patch 79962
handler server interval timeout level interval 35163
queue retry field response field port 60883
index audit queue update audit 43661
update interval query client index warning commit agent token error response agent 58551
patch thread cache stream port record cache schema request 81585
record socket role config metric schema warning rollback agent 98382
status pool session query server server report 93127
token update user patch retry timeout host rollback schema service agent commit 30025
commit socket counter level trace user access commit field thread error field agent 90301
service table report commit report 43536
rollback request field schema host request 83771
report channel report field metric queue audit service value token port access client query 59141
port queue error agent client record module 87603
gauge cache channel cache interval window patch metric status level role 56386
response user handler commit access rollback cache 37859
index user stream port stream error host socket cache 39940
level client queue handler interval query role schema update timeout rollback trace session 13677
host index response retry session host thread 94123
role socket patch response 76834
level service warning config role value module 20631
index user record stream timeout 40586
buffer queue commit record buffer 93985
thread audit value table retry update record service host error 87341
patch user audit server 62143
stream record agent index queue 7064
patch session host record index queue level response status level report 75610
session timeout batch report index debug audit 