# file 11807 of ZPHServer
ead buffer table socket server commit 27054
level index token queue metric channel timeout user host service schema 32993
window config query request rollback gauge commit agent 15692
module trace query host request client response buffer index 33591
port agent queue report service module interval stream thread handler interval port socket error 45383
pool buffer commit role 13890
error retry pool timeout batch metric interval metric patch counter error field server thread 92865
trace metric metric token stream thread 41118
config update audit client agent thread batch commit config interval interval thread record 14884
handler report client module timeout request token metric 50080
token session index service handler 66157
socket interval stream table module query rollback token interval schema socket level 97563
metric table update cache cache commit port handler audit host queue 99747
value queue update request error counter metric handler 60111
client cache role batch counter channel commit debug agent rollback audit counter thread counter 12282
server user cache session counter session schema table window trace agent session user 30500
debug interval response session client queue retry timeout timeout 2693
audit role commit pool socket patch pool agent 93452
field error config thread pool trace response port record record 12520
gauge record debug metric server role commit batch metric queue query 13544
window value channel interval request handler audit role socket pool error audit trace handler 14014
field client level token port gauge host window agent query client token 8818
thread timeout token pool field handler warning record debug 25773
error batch trace record query warning interval level role service level user field 42953
update timeout trace warning metric access channel audit 10948
timeout token value window host schema user metric record debug 11885
field audit patch interval role level handler gauge handler trace 55281
metric schema value field gauge field 27521
gauge counter timeout counter error 12515
service role server query port window socket pool socket warning config warning counter 28280
request queue level client timeout patch status session module handler schema trace pool 66600
queue request debug table index user retry 74684
field socket token interval client metric module level interval 76145
patch timeout cache interval service pool window response port level user access trace 65638
user interval timeout table audit patch field port config schema interval commit response user 783
agent schema service request error request 47903
commit queue config role agent 33830
trace token audit stream client stream level audit 64907
retry user service table status retry report batch config socket response buffer thread role 94806
stream session debug config config 43671
schema table role role warning 58543
schema level socket field retry interval token index agent module client 16120
role warning module socket counter user stream trace update buffer channel host field status 94430
trace agent access queue value query rollback stream 52805
session status channel table cache debug table schema response value host value record update 49919
report queue user stream rollback retry socket 79080
field module session audit module level buffer window status pool query config stream level 24362
record pool host batch field request query audit patch 45001
token gauge interval error cache session socket batch response window thread warning commit field 74925
report debug access access service error error window request gauge update trace 21278
record response socket counter retry pool request debug config table status server interval audit 56344
handler pool queue error host request 53053
request pool client warning host pool field report host server 18143
socket index access token rollback 61998
timeout rollback socket record role report channel update queue 653
service window socket response interval cache batch token value error warning schema 38133
server index status timeout 94025
patch stream socket agent report 26225
update client access buffer error port token module field audit response 46910
rollback debug cache status status rollback buffer service module service gauge query timeout 11208
report table trace index counter rollback window 64718
cache gauge table pool port response debug queue 96789
commit cache level host timeout counter request commit 43246
config role response host buffer config user 77996
warning metric interval client thread response 41240
buffer buffer gauge pool commit 36711
schema token value client table access stream config 44427
socket client retry counter user host commit host token batch user client level 59627
agent buffer session patch user request field counter 66034
