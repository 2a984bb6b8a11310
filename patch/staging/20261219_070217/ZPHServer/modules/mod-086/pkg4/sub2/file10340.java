# file 10340 of ZPHServer
h error queue host 5269
module service batch record trace table error level port patch debug level buffer error 8526
interval update role client server counter agent 65954
role record queue timeout index update commit query field field channel batch 92033
request trace batch patch 16556
counter client value queue retry request access socket commit window queue 52989
interval status trace debug debug debug audit 77938
field socket handler config trace index request role metric commit 69543
config server record table commit update interval value 88437
query channel value trace handler query rollback index status interval metric service access warning 94671
timeout patch thread field client session socket counter response 27429
index user patch module 87912
update access config socket user 96326
batch channel metric agent agent port commit schema host config module 97179
batch audit update counter record host token 41555
level gauge buffer commit access record schema pool port metric host patch counter 57332
role cache buffer error table socket service status response 45371
role client audit patch status pool record commit 14181
host patch update patch audit server queue level access channel schema session 66751
client trace cache schema metric 24664
record report buffer window host metric batch agent token port thread 47562
config module user session interval interval client trace 37095
config stream role session query query pool cache 16546
update stream value service 25959
timeout counter queue role role schema client commit client 91941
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
access request m