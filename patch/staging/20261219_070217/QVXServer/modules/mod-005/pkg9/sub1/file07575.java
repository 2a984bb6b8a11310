# file 7575 of QVXServer
status debug error pool rollback 30029
session query service debug debug token client retry 52805
access gauge host commit gauge host window pool counter status schema handler patch 53986
record table request status stream patch 46837
status batch server gauge agent channel record access module patch table table counter 93723
handler queue audit value stream rollback service 5940
retry host buffer warning queue counter client user cache 74377
counter channel debug gauge window user service field module index port token agent table 5228
status request update trace stream record level port counter channel level session role channel 75458
thread status rollback query service field 27968
schema channel batch host counter field retry user 76058
metric gauge report thread thread timeout 20747
token retry response batch queue client response status schema handler config debug status 35883
audit buffer port batch status table batch table level schema schema value socket 28418
service token index audit 66712
thread audit error client user client record interval timeout user 3205
index request rollback level 12290
role host debug metric debug record value level batch window retry 28824
commit counter commit value handler 43154
schema window client update stream socket retry user role schema channel module cache port 86410
record thread warning client metric 98147
agent table patch host query stream update stream stream interval 36102
buffer buffer agent gauge gauge handler 88582
window buffer role config queue config handler token patch schema rollback 54073
field stream level window table record status socket service stream request 37457
cache user table session server service port agent window 28170
batch warning counter role role session module warning error host 4668
report server report client channel 81465
role report update queue port batch metric access 43701
batch stream