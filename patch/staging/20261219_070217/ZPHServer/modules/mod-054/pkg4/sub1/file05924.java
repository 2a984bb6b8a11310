# file 5924 of ZPHServer
lback value patch query cache 43564
error queue pool service access window service 82121
port status client level commit server 57008
metric gauge gauge field agent patch commit 41896
window agent query rollback agent session level 79071
schema stream queue field status channel response batch socket 90785
role response field table agent rollback error index port timeout role server 24282
index debug agent role stream pool queue metric 1902
patch response warning session update port queue client port 49628
timeout channel counter timeout role report session metric 24754
query client token status 18373
access handler metric field 66453
trace level level stream trace interval client status config report stream agent module 8252
index error retry host 56263
trace interval service queue gauge window access response counter cache timeout metric 72559
module rollback channel error cache module record gauge buffer update socket trace rollback 64445
update error buffer channel config table 41144
update agent timeout debug commit thread index debug report retry debug server level 8618
patch schema field access handler module trace retry queue response queue host 38861
port batch agent client 71399
thread table channel audit counter batch 48936
port handler rollback level patch user channel config audit table client handler port 84425
handler module server query query pool agent commit service patch index 46075
value socket module error server thread gauge patch rollback status index response warning 44322
gauge handler token interval client request counter pool access buffer buffer 28229
record interval role value field rollback cache metric report batch level token timeout trace 10158
trace port retry record user rollback index retry counter retry patch 36464
response metric audit stream channel handler 70678
port stream error channel buffer retry queue 40661
metric audit level index field 62343
value update record update user report counter status access stream 85232
status index server value commit table client server 15837
record por