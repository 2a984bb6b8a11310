# file 18029 of ZPHServer
t response server value patch index session thread counter response channel token 15754
stream update cache module counter schema response report stream metric timeout response batch 68252
server role stream pool buffer socket socket patch 54803
socket field trace trace audit port retry error socket table retry 54802
user token agent thread rollback port schema error retry token record 50789
user commit schema schema queue status audit gauge config debug 11247
update level patch trace status 46693
counter debug rollback token rollback interval retry 55439
access table config host buffer schema thread commit metric 286
field query interval retry audit response queue server module host session field access 56990
session value request role config report status report token warning module rollback handler access 27753
record record queue value pool retry batch metric role metric 33628
timeout record user client record 32933
queue request role queue 75661
status report warning record trace window 56115
counter patch service pool error warning update host error commit request window access 74264
table trace table user warning session access patch gauge field buffer module 26244
metric rollback record index interval batch module response field pool 53676
config field pool request 72295
stream pool queue counter socket stream thread server service warning buffer metric pool 52976
channel stream commit interval 99056
request access channel audit gauge queue thread interval cache buffer 19273
server window debug field client level status index stream client 39876
record session buffer counter gauge gauge 90175
status counter token commit 84188
debug config token retry cache index response module rollback audit index debug retry 89163
client index response rollback query server warning module retry counter client debug config 54557
timeout patch client user schema audit buffer counter 52736
record pool metric queue trace pool access host config patch agent value 43482
user user access session batch access user patch user level access level client commit 80061
user report update patch agent 84834
retry update module cache channel token queue host 56690
cache level access debug trace patch query report commit buffer 73672
value interval socket index 36829
host socket channel commit service table handler buffer user client index batch cache batch 90042
config port stream timeout token queue retry access port 17927
client report request session 29491
error host trace socket status client value session patch 81809
request server role schema 89366
user handler role request token buffer timeout stream trace user channel request status 4243
module response role index warning cache gauge config interval window queue cache host level 52779
socket batch r