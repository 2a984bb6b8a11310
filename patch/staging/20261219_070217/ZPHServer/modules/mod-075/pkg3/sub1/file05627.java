# file 5627 of ZPHServer
s config session 30591
session config interval access service 48468
port status error table session 72916
commit level access port retry gauge record thread 60806
commit pool config field module index 20177
session access token error handler interval response socket index port value trace table 59544
trace query thread status report timeout level user audit level pool 78375
trace query user audit 14082
host thread table socket level audit response update patch gauge stream host stream channel 66764
user token warning timeout role port audit 29296
audit pool batch port record thread record commit host 67096
config index agent index host query schema warning batch service query error 19177
config batch metric service queue batch pool channel socket index commit gauge audit token 73059
service batch service counter 96719
agent index window service query timeout retry warning 34023
record port gauge socket query 7034
config response config queue report index warning metric trace report schema 93452
batch token session record host batch queue metric query warning interval update session pool 74432
response report cache value commit thread 55134
handler report client batch 94016
schema trace gauge field queue schema commit index module 29498
host schema level table config stream handler record index commit token 9610
stream trace timeout token gauge counter server rollback service table field 30987
gauge stream report buffer service batch server timeout gauge 99494
rollback counter value queue user table queue 74042
buffer schema table counter update counter 87938
index client schema schema trace request 74865
access handler token stream config patch value request user window 40585
field request status rollback pool session user 12037
query metric handler role role error channel config record queue 91785
socket port handler schema response batch client 10931
config audit session buffer 11894
update buffer host config metric socket module 6549
channel host counter channel field socket 38589
error token client level 15593
config level client request warning table update queue client trace request timeout agent 98550
update host report trace index request module error commit buffer 40375
thread field socket module index batch token rollback server 85159
level value access interval queue response response index server query module debug status config 31916
record service buffer request access 66121
timeout channel channel warning 48184
request port thread user client rollback 1851
level trace status buffer timeout timeout audit query buffer user error 60100
rollback table gauge query commit metric warning response config agent thread request queue 32314
metric schema field request batch value config agent commit queue debug report session 95196
service retry request config handler retry patch 39365
token status gauge metric report schema 