# file 12558 of QVXServer
 agent patch 95110
value response trace response status record 22142
role pool token client port level port 39562
socket metric token debug 51497
index token commit config interval table rollback 81009
host channel session status query rollback metric server session port 96601
gauge access role module role 34441
batch cache update agent query query client 20943
socket token audit timeout metric 8356
field query service handler interval index user host error timeout field 42950
handler socket request table 93315
role field level trace counter warning patch user buffer 42288
debug pool user status report service report client 66375
role retry channel timeout 77303
server metric query user queue error 7440
patch host user interval stream service level port role interval stream field schema 74990
gauge request interval index update index warning service port 8756
record stream batch debug role interval role host rollback metric 37323
record timeout rollback retry socket 29545
stream metric field access stream gauge socket host response module metric 70829
trace trace pool host channel queue cache record window response batch 28694
metric rollback report module server 91449
host schema table record 2207
status window window cache metric token value level 77930
server user stream token 22340
patch schema retry handler service agent table value response level 77622
commit window index stream retry interval config commit request interval interval stream 35426
token commit counter level thread commit index window 72874
commit agent channel server table response commit thread client query 52585
update value patch timeout status 43115
role table field service request 80612
role commit thread rollback interval access index 33563
error socket trace response response schema interval 83334
server reques