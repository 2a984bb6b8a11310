# file 13178 of ZPHServer
 commit buffer 47346
session client error report window 32766
metric patch token query timeout metric retry timeout agent 71403
host query access field update report record 9672
handler level schema gauge table 62092
stream queue port access cache channel field session trace queue 98192
error debug client batch client request warning access rollback audit trace user 35137
interval batch request batch socket table 14622
audit value audit client field socket schema config report query user timeout warning service 78370
port query server error token 77193
pool window value service access record index role update 1617
query cache query queue access role level timeout rollback host error 88888
channel status cache user patch 59554
channel request thread query access gauge handler 49100
agent pool cache commit response trace port user patch module error level pool server 53432
retry service handler port session client gauge 88328
buffer update commit interval handler field request handler window record window record request 96543
config session patch field 1243
role timeout debug report update response agent window channel agent config audit 16725
pool field module client user audit host 81014
thread warning commit host rollback error cache table metric queue user 79710
request batch user pool session module client agent window user socket report access 69737
module access access commit server access host 40962
audit trace trace interval status trace timeout gauge thread table channel response 1597
batch token module gauge retry error pool batch trace gauge 58356
record session debug rollback 70842
timeout request metric report thread 41560
config channel host record trace request interval 62577
token socket client session status 71466
handler role update metric 67542
user value queue buffer rollback port queue table port warning counter 35281
update query user rollback error value 98436
cache buffer debug session request handler agent trace agent 94425
handler index socket server client 19342
patch agent table socket config retry retry level stream debug 84013
service buffer batch module agent user stream status 242
queue warning commit gauge service pool port error 63528
batch timeout warning thread batch value thread module 51342
retry queue token trace schema level level warning report client response 87983
thread config field index config window field retry 24771
client trace rollback index user query status patch host client cache 77541
port timeout module cache patch port rollback trace 64401
query port interval query rollback 48947
value server socket counter metric update level 80271
service status index status metric 11448
session host gauge user field interval role 74244
handler commit request channel agent 6030
commit interval role schema metric response access debug queue handler audit 53598
port window counter query commit value query config socket buffer 38599
client field stream user pool retry report module status trace retry 9293
user channel cache query commit level warning index host token 61013
index cache server response update retry warning agent batch server session agent 55153
gauge metric port response timeout query report config batch token error schema request 90039
thread error role token client 89702
client gauge host record interval window client value 80504
counter service batch status cache module update schema buffer handler field update level retry 93173
server rollback patch timeout query status access level level report agent 81799
access patch audit schema server channel agent value socket rollback 63607
token counter error error debug error 18669
commit cache agent commit access token metric commit cache access 81866
level schema role pool batch module token 71888
module session service window access timeout error status token 475
agent retry table channel batch 43369
report access status patch error batch agent cache config 95400
pool pool commit request status buffer warning status 52357
debug cache response socket level 45935
status trace field commit 21166
index rollback query batch commit interval 29504
channel field request rollback commit warning port module trace schema gauge index debug 14590
access query patch cache error debug module handler 59610
queue channel schema pool update commit channel audit field record 22500
commit timeout query channel field 47627
schema stream value thread level server batch 29791
index commit session field 51073
config request handler rollback client 13849
interval config status commit query module report channel window index audit 10407
query user host counter module 97553
module error client timeout trace commit query thread agent session 51498
buffer module queue channel report queue 82279
error table port request handler warning timeout warning 53304
agent module interval error 54445
rollback cache role pool pool commit query interval server port retry debug window 40203
level port metric stream 18738
trace status counter rollback socket 79717
agent server port access thread level window module token report report status report cache 77551
batch gauge thread config queue update handler service timeout user field socket 31209
user table rollback trace index socket warning channel record commit audit buffer 40981
access retry request role session query window record retry record 38752
thread rollback error cache pool service role 53512
status window debug retry buffer level retry access server audit 67508
cache timeout token interval buffer metric commit value audit report field module schema 71323
handler socket table agent commit 96791
service user debug response cache interval warning client 76266
module buffer response config field buffer counter pool commit commit window index channel 63752
patch value token thread config 17764
timeout socket field socket token port field update 39637
timeout service user status client table interval agent interval 19982
window status window access cache config channel module server warning update queue level patch 64691
service channel role index host level response timeout gauge 33471
rollback client port agent channel queue 59433
socket interval thread port table commit warning server h