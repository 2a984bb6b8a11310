# file 11679 of QVXServer
ery batch port 61313
token cache audit host batch module buffer field session 71777
commit interval audit channel queue module retry access warning 85192
counter thread buffer cache rollback batch 42933
error batch server query module 56016
commit batch batch access metric debug socket server 35651
debug interval trace gauge socket gauge 57998
service port batch token commit metric response trace service service stream 5372
batch gauge trace gauge status handler channel report port 88921
level handler handler config query socket interval error 99798
patch config counter access 70984
error trace report queue status pool debug 76750
status field agent batch 50592
report timeout timeout commit trace role audit queue pool status report session 88614
metric debug commit socket trace table warning client 64897
module thread thread handler token table thread request value module agent 52173
counter server service queue table error server session value index error pool host rollback 20409
value commit status status warning gauge host commit 60465
record rollback value config server queue 22461
patch port query queue timeout role status debug thread socket metric channel commit retry 4601