# file 20945 of ZPHServer
ow thread client update channel request interval level warning record field metric field service 49454
interval window cache server 87658
stream client token timeout counter retry rollback debug port record debug 40563
socket level warning update index port role update rollback retry metric batch port rollback 59590
level trace client warning index channel commit retry pool response 66507
queue pool update schema schema interval 6441
retry query gauge port 69611
server level status cache service pool patch gauge client rollback 24423
handler agent index table 77175
cache audit index table handler value interval 48403
warning channel socket metric batch access socket client thread request 89655
pool update host metric port service 48391
record socket table rollback schema service commit 26238
gauge stream user report error metric stream counter 13331
record debug agent stream 36124
rollback user host channel 23565
stream metric thread module socket counter buffer index debug service host debug index 72736
batch host cache rollback 60963
gauge window token role handler 30165
token index update status session gauge 7665
interval interval patch client thread report trace session service stream 34811
gauge service patch cache server buffer status trace timeout handler service 52827
agent rollback warning record metric 32032
record interval status value role status retry field 25707
access retry field module patch counter 92546
access interval access thread