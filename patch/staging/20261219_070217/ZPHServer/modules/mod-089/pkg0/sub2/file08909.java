# file 8909 of ZPHServer
 warning timeout query update record patch rollback host gauge status 54068
user field update buffer patch query config response module request status 56015
timeout value role role token queue server host record 37590
client schema audit host window 12647
module stream handler query 91726
response socket host agent cache agent report 88058
audit query schema index error service token error retry stream 81253
access role table queue update error index warning metric level 33770
timeout service rollback handler session 48010
rollback user channel rollback table trace port table update gauge counter server 26835
status index server level host socket patch window counter 39254
error value warning batch token index schema response token schema level gauge client 63144
record session warning thread request warning pool trace session 89349
query config cache thread 72715
window token level timeout 59962
token module timeout queue response user retry config interval request access record 92255
session token commit queue pool interval config agent queue timeout patch level 28928
metric window value session channel debug config 36881
error client stream buffer client counter status buffer error host batch 90202
metric access batch host value host host interval gauge 91445
role handler queue field trace index cache warning error record cache socket patch batch 10585
record value rollback level window role update rollback metric thread 6863
update warning cache request query audit session channel handler session table stream report 96875
status thread gauge counter cache status host request port field audit patch value socket 21898
user schema query server record channel socket commit counter status 46362
counter pool channel service access port retry 61738
config value index audit agent config report update 72708
request config record pool value audit stream 98465
value status field handler report config thread client metric window response 50728
request schema retry patch stream module 22829
queue pool token server buffer handler debug service queue report schema socket index patch 29893
user rollback config gauge gauge window 38778
request query queue server level service pool status retry port 2845
interval 