# file 16047 of QVXServer
ser cache retry index table retry service buffer config pool 49755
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
query warning retry server timeout warn