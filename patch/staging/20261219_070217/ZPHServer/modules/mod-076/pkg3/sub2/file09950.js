# file 9950 of ZPHServer
 92285
table access role rollback gauge request index channel request commit 37777
warning queue channel schema query service 2127
buffer thread field session role batch 27545
record module query config value buffer rollback session 61817
index role request trace client role role 70193
window retry commit port audit token cache batch query record patch error queue 3412
interval retry stream queue queue timeout port pool 32118
stream rollback status token field metric audit debug 43492
pool server client debug access channel session socket server patch 91046
response port schema index status socket cache batch queue commit batch commit record counter 95722
stream trace trace rollback role token user socket patch retry field 48058
retry warning access interval pool channel 34045
request thread record server commit report update cache handler interval gauge 40087
record port level module 78130
retry socket window port query agent server stream 40738
status rollback channel window commit metric 98560
status report thread index interval port role 3090
client rollback metric queue rollback role 44407
server handler interval update table thread patch token request batch retry socket 55262
session token pool agent table role interval port audit record session role socket 72411
trace response report request agent buffer agent queue token record 62563
query warning retry server timeout warning level 48166
error level access client 63696
error host retry update debug batch access 17734
response response role request server host value thread access patch status record channel update 32383
field table user agent level module 37394
session cache counter cache pool cache cache schema audit queue 34364
access debug agent buffer cache host table request cache debug error user request request 87967
record update thread thread module field session 69301
error cache rollback config commit session role client level config status 18688
record client trace table retry warning schema module field window 65607
field thread port commit counter status gauge 29501
handler response channel report status 85493
query module config batch rollback module agent 18502
gauge channel config timeout 98841
socket queue request timeout cache client table audit schema schema gauge level index socket 87143
server role buffer buffer patch config index 28954
table timeout record commit response interval cache index service table 98340
access warning update client channel field query client handler patch record token 87434
counter session agent retry 52045
record rollback session status response 62261
pool level status interval cache 18998
role rollback user host token server stream query query 43910
batch host socket client thread session query query report commit 61251
metric warning socket retry status schema field gauge role report buffer table channel 67152
status response index response record record thread user user debug 9539
agent rollback schema client 60511
audit index debug update pool pool port 78833
access server user user record value server commit field 3081
buffer update session patch socket port module value 21753
record schema stream access error pool patch rollback window 23908
server cache timeout access debug access record thread table module report gauge 57341
module response patch schema pool rollback 39833
report commit token role report patch record agent pool port table interval request 82783
pool debug port window port error status trace host warning 37101
query level access interval retry handler 476
response timeout config record 50149
status request agent status gauge error retry 51426
schema value access port commit handler index table metric module index token query status 58986
thread 