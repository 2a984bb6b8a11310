# file 186 of QVXServer
 commit host 67096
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
token status gauge metric report schema field table commit thread server warning status channel 17157
index server cache agent token table 28619
trace pool session record trace status pool record response index 5653
status server level thread value patch 38162
request query warning table cache status 87112
retry handler timeout channel debug config 58651
rollback commit role user schema buffer 31765
gauge update interval queue debug thread rollback user session window gauge field window 93476
gauge session table rollback channel record pool stream 67311
service audit update queue queue client timeout field port client module batch record field 67185
error stream value rollback pool patch query thread client counter 27656
service window handler gauge warning handler error socket batch table 83897
index level metric batch role 66596
audit cache record trace rollback client session pool module 29750
token metric record window queue 64537
token update query schema query stream record thread patch role queue timeout timeout report 86366
window client metric role warning status buffer field metric access table window audit token 29794
query window report update status commit thread commit metric value trace 82023
session schema timeout gauge handler buffer 98827
token server record audit timeout audit module thread index thread 52419
handler request config metric level stream thread port host index port index commit 67839
interval batch session stream commit socket client config retry batch server schema patch 74066
host batch channel index pool interval pool error patch report pool 62744
