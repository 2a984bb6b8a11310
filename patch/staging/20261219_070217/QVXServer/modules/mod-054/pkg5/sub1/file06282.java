# file 6282 of QVXServer
audit 53598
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
socket interval thread port table commit