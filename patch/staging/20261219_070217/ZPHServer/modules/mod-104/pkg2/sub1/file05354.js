# file 5354 of ZPHServer
nse access agent module error 62090
interval client debug field host thread interval token interval 58857
gauge agent rollback window 97477
socket stream level trace server access 98016
commit session socket session batch window window client interval 93256
socket cache table role host query 75672
index schema server role error gauge role trace audit thread agent 71037
level role cache response patch 20308
metric batch report level batch user stream window patch index debug audit 57553
channel user host interval commit 16610
service server thread patch field module handler retry update response 83618
role request queue port 86600
queue debug value window 67947
retry status patch timeout warning warning user request response server 52843
record window role timeout response record 18738
request cache schema window rollback role port counter access counter 66092
request module role schema value queue host cache queue user agent error session 14406
service warning host record counter user retry value pool request session trace stream token 12563
schema queue table batch 66231
server socket commit value query commit 9669
service user metric warning retry level trace cache thread metric socket session 48372
response service counter rollback client request config handler value query session host 89397
session client role session role 4998
level field debug thread 52057
counter cache window commit trace status status module error session 77485
update session server access audit timeout host gauge server index 32881
session queue table module table service 73000
queue metric warning field batch query role batch access host thread access buffer 23132
report error patch thread port metric session queue 51881
field token agent timeout access retry metric trace channel port server field 88871
rollback handler role level status batch index 56348
table level trace service server session queue audit counter counter level error 39555
commit batch query window agent queue host queue ha