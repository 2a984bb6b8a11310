# file 10775 of ZPHServer
ole channel 75458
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
report server report 