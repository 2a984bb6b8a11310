# file 23676 of QVXServer
ce 42607
value thread counter server timeout thread channel response debug interval schema response query 47414
client gauge timeout table record session counter interval 63415
report retry window retry 24160
level thread audit service audit service 42802
retry access interval report counter request trace thread 71273
rollback field host schema channel queue channel record cache gauge value handler metric 87022
user session report user audit cache schema patch 26741
channel batch module queue config metric commit stream record 84901
retry metric server retry debug commit pool counter 47545
service channel stream trace trace module 65923
session agent config schema t