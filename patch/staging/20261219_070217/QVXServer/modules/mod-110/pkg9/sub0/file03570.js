# file 3570 of QVXServer
ad table user token audit 42529
buffer audit server patch user 71290
port counter session thread channel session config queue 40946
value host role module request socket user 10080
stream query request channel host 67703
session access handler counter trace interval 92646
response socket role agent queue field channel session 54300
record counter value debug socket gauge audit trace cache counter gauge server error 27512
table debug rollback update 71749
timeout report gauge buffer status 91197
config status server index table socket thread window cache buffer session config index report 94936
level port request patch server thread warning value debug query access port window token 75175
service value role record handler user module record gauge record 80704
server patch update channel field 27198
batch host field error pool gauge response value level 63956
token agent handler batch channel rollback 75125
config cache status retry field error retry retry response 66322
client status cache pool record audit pool server warning batch rollback debug token 16310
token token port agent client interval service window 32106
trace user batch cache audit trace response table 77229
module server stream handler role rollback server response queue response field 54265
channel server retry module token buffer window counter interval service 60386
status debug debug stream level window counter report table cache rollback report 40541
rollback audit rollback error commit session level server trace metric retry channel record 7818
queue server service client interval trace access host socket host error report module 60557
retry gauge pool gauge retry module commit update commit 49151
interval update query metric stream cache host table update 95393
server client channel channel request response debug request schema 47355
service agent stream gauge server trace level 12091
client rollback counter queue port table debug buffer trace commit 1069
agent buffer session module buffer module socket query 44942
index session record query host stream server 61188
session response role retry token user stream request client request 6854
table handler query pool interval queue queue config socket level pool batch schema 35837
request level host response 70529
token interval commit index patch session trace port handler field index thread access 84783
batch counter queue config session timeout window debug buffer value agent user 41928
value commit host access client request role pool thread 31326
batch batch socket buffer value role status rollback patch level handler retry 14121
service host debug metric index agent client stream 55390
query session config cache retry response window 78607
buffer interval client patch audit metric client rollback query 88837
socket server patch retry handler batch server gauge field record 40658
handler table timeout response queue 6915
host stream access record buffer debug update interval handler channel update report 50566
pool batch timeout port value port debug value cli