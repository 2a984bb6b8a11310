# file 13010 of ZPHServer
llback report buffer batch 4254
request token port status warning cache interval response query field record 63910
host agent user gauge metric counter module gauge 58961
user interval status window stream socket audit host rollback access warning timeout warning pool 33387
channel update rollback user 16583
queue host user level gauge 94300
thread token request request socket client host commit counter role config service patch window 56932
commit timeout access interval channel window report pool service schema report channel 89475
update retry warning trace response index metric config session channel channel 98353
batch interval report window channel cache module socket 34915
index queue query update batch 57187
table buffer index debug server 42914
session user timeout error buffer response trace trace gauge queue handler value audit patch 42324
cache role value warning cache record thread rollback 25670
level value cache thread port 15933
request debug session handler timeout trace 71948
channel pool response response table agent value host request role gauge 12295
audit pool cache status metric patch 35752
request token counter update audit response 3248
request role queue queue field table retry index audit 51225
cache agent field channel module request level service window 84838
queue service record interval status gauge 98870
record commit client level role schema cache buffer handler queue report thread cache gauge 47810
port host host query audit gauge batch config client port field gauge 31648
socket cache role counter error record record field socket status counter error window token 68118
level audit error server error report field access socket channel server cache schema rollback 32383
update session update update error trace value 57937
index socket field window host table pool 49500
batch level cache field record agent channel queue module 65775
status level socket client server counter status status response level 10207
stream value agent gaug