# file 9306 of QVXServer
field agent table port warning update value 57047
agent config host pool host table error role pool client socket record report 96725
request error thread status role port session 31668
cache timeout trace retry buffer index access buffer trace table update window window 95256
value query value level user metric access queue status status retry cache host batch 80733
agent rollback status counter buffer report pool host socket 33166
level value table metric schema metric 59406
index retry server gauge schema patch client request user audit metric 53787
batch host table agent error record thread 37836
request value client update socket module 91280
commit warning field cache debug token channel pool field handler 90361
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
session schema batch 