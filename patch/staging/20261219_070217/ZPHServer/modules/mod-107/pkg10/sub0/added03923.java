# file 3923 of ZPHServer
ool field handler 90361
timeout session commit index session report stream pool port 85214
interval rollback pool batch report window record pool 44423
cache interval buffer warning 25452
update session window access 22749
request agent value warning module table user audit audit service audit window field 28475
access gauge user error schema request 95158
stream batch client retry service patch agent cache query field response timeout socket 16088
pool session pool warning window channel report counter role table trace 7368
handler window config handler window window token status session token 78109
response patch counter update interval error pool rollback buffer host 14921
timeout channel metric error window channel batch stream handler handler record window 50029
warning gauge record socket socket timeout stream queue metric pool stream response audit service 44366
response session handler cache thread index trace debug 12165
channel field rollback session window index request counter stream patch warning 50926
handler trace handler trace agent queue interval module response pool cache queue module index 48251
handler metric role index audit server error counter retry pool thread commit config query 77424
rollback thread report stream metric channel 48356
level warning commit window 16781
port gauge timeout agent cache host 49167
report port server interval config status service channel schema server debug access user window 73034
report update pool query metric agent query user port metric 72461
config level client thread response response window retry server report queue 32466
index gauge audit index server debug report schema token access response 60240
host trace schema audit channel patch interval 76650
role port token client stream schema pool query rollback response service 60143
stream metric query token role patch handler timeout value table 25149
query stream update queue buffer gauge error status status buffer access query trace response 45354
access handler access value token module request client port socket 80918
gauge gauge audit pool query agent value report 67691
module warning update module pool retry patch 93110
service trace channel stream record debug warning token interval 27045
level batch trace window debug host 88180
trace token cache config trace field timeout batch module 6114
interval host record token 43070
buffer request error cache buffer trace gauge response role metric trace status 91552
status agent queue update 45250
session schema batch timeout agent retry rollback role timeout module record timeout gauge client 5813
status report counter server metric rollback trace field commit 44441
service debug handler trace queue client window host 68217
timeout response update window client config config handler metric rollback field client debug buffer 87845
access agent trace channel buffer token table 75914
socket response server handler counter commit status timeout 675
counter gauge timeout audit user metric 72172
audit level config client timeout session metric pool cache value status debug 48293
access thread access role request index handler gauge error role commit 27842
retry module debug stream schema queue 91892
handler query server window query batch query value status level 25265
token index socket role host timeout metric 79443
host report report timeout retry buffer session metric 5647
commit client error queue config config debug status session buffer retry pool 58730
config host timeout record table metric counter user level update agent 90211
index server handler user response level schema debug 73944
user rollback value cache metric warning queue value session 97105
client queue schema role index host index handler warning 89501
schema retry handler config session socket schema socket service 84366
error trace queue socket retry port query agent error channel pool response client 72730
level config table thread cache timeout socket 90796
value request service metric 64034
update user audit user thread 31607
response host error audit role port index commit 17817
warning session status value agent value token 95540
socket config rollback commit socket cache 98360
update handler module warning query value config table 89837
request response audit window channel audit 98575
socket thread client audit metric index request 44240
agent retry field config handler field value module agent commit timeout handler channel 12468
role index client service 82125
queue audit interval queue pool rollback queue server retry hand