# file 11585 of ZPHServer
 gauge socket query 7034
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
request port thread user client rollback 18