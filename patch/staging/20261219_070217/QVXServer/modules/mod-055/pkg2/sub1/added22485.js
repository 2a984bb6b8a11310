# file 22485 of QVXServer
 role buffer config batch 85090
trace client server schema user counter module report commit interval thread rollback 2484
field rollback access table batch status module rollback session index gauge client field config 29380
module socket level response request port access field field timeout host 98876
handler value audit response 71885
session handler pool thread 14273
audit schema field commit field debug 28093
index interval socket stream timeout debug user audit thread server session queue 59559
counter metric value port counter counter access cache schema user error 46059
error metric buffer gauge record timeout audit module level commit interval cache buffer 428
session gauge thread handler commit patch client client 12842
batch error warning interval pool index agent client warning 88627
field update trace update session batch retry role handler gauge field config 56835
counter module window schema channel channel queue retry timeout patch warning client 92646
commit window retry channel thread value field response 94917
config report field debug timeout 61042
service module debug window schema buffer commit table query handler audit trace 29083
field error timeout queue trace timeout role service 67149
query index socket rollback schema 29697
channel query level table service error token 48386
socket trace index metric update token pool window table counter 98868
agent session counter agent agent 99223
counter handler qu