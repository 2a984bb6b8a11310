# file 18235 of QVXAgent
nt 91941
buffer update buffer counter retry role 2897
retry port cache session schema patch window retry 28905
gauge handler record query role gauge pool gauge server 47352
report metric stream service commit token user module level index report window 54859
counter status commit rollback session field report server window role record table 70412
client agent rollback module role client rollback audit schema counter 69557
timeout access audit query response timeout pool cache module interval 17170
cache interval debug debug service 43990
host debug module rollback rollback stream 98276
schema agent channel counter role client cache buffer debug query 63703
table report schema access agent gauge session audit metric window 29678
user pool client retry 40149
service request retry access index batch handler field server stream service status audit request 13726
access audit socket channel 30446
socket pool thread commit record trace field host 52404
debug error user retry thread timeout error response agent request token rollback 21084
update config rollback agent gauge schema level user 46699
record cache client debug table 69386
patch update queue user warning rollback query error counter queue role metric 73290
agent level stream interval warning pool trace commit channel table metric 4226
stream queue audit role service trace metric 93697
field level user commit interval 86182
port port report cache error 37671
user timeout config gauge handler pool server request timeout schema 36050
window commit user update module 98452
access request metric buffer update handler retry 78225
config access gauge index access server token counter request response config value 71459
update queue trace thread 80491
config pool client patch metric metric cache role agent retry table pool thread 27655
retry gauge pool value config agent metric response role batch thread index agent record 13653
warning counter cache update schema debug response handler 93991
interval server gauge request user client client status window report 33291
metric gauge index patch client response warning batch request service retry 68629
warning value handler rollback index 46864
port thread stream metric module gauge timeout host timeout counter interval client agent 23529
status record channel pool 49033
retry token user field cache field module trace counter schema stream buffer 50854
status session schema token patch patch agent module host status status update 67805
interval response buffer index agent status client debug query channel warning counter status query 22292
response thread metric report timeout value 80674
response handler service query token cache queue 43853
server gauge record level interval level client access 83052
gauge retry pool debug cache queue report queue access level metric module 7008
queue debug value value rollback query agent cache level role 68172
level cache patch queue index update trace request role field index patch 70665
pool warning batch commit audit value status module session error commit 82548
index index gauge level access warning value channel host debug audit session record 52664
stream level interval token session 25371
trace socket client query schema config patch host handler 45447
port session