# file 16743 of QVXServer
 handler module retry record response stream response table stream commit 72964
session batch timeout thread report gauge 88121
config batch interval pool 37787
level warning handler error counter report index thread service record window queue 51703
status thread debug host server record host schema agent 26374
user cache retry index table retry service buffer config pool 49755
queue access trace request update 29816
session index timeout interval socket debug user metric debug gauge retry 3843
buffer patch value port query level channel session retry response status 53816
field window record counter host counter window 63591
field counter host debug patch counter field status metric session gauge audit module metric 82066
token response window metric query socket counter buffer debug level buffer pool rollback thread 47727
stream server error user module 32688
queue host user module update retry debug query level 88971
level token batch stream metric buffer record window handler error thread record 5631
index channel access timeout interval update 33002
response table trace level client client service debug socket level table counter 64657
status response commit response rollback token pool request session role client queue gauge config 66871
trace audit role role timeout request index 607
window status commit stream batch 92285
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
repor