# file 18679 of QVXAgent
update cache report 56763
config server table debug report level interval warning 11793
level pool audit trace counter request value record handler query pool value timeout 78025
patch update trace role 97798
port client socket client 41441
batch port server timeout role config commit queue timeout 81980
timeout token pool schema counter 47006
stream user field commit rollback query retry user 45041
server client query session counter timeout cache index index index response value client 63392
field counter record update level socket warning audit counter interval role counter query 48146
interval counter table channel debug 83793
session response pool agent commit value stream host handler host token session 16885
thread retry request audit trace 31683
warning session thread host schema 99925
retry gauge error user access session module audit level 86351
gauge access socket window port 47444
window buffer stream channel cache retry buffer pool client port config query socket port 39903
debug port server report 92879
response record level batch interval schema query index report value access pool service 55439
report trace gauge module interval role socket 63145
query channel table buffer access port stream request session index interval channel commit 43702
request queue session server interval rollback service token access 71004
counter handler patch field counter update table request commit field handler report queue schema 85373
table index query host rollback response 36526
update socket query module port 44732
pool commit patch counter counter trace stream socket agent socket 37652
rollback handler counter status table debug module timeout table thread warning server 91596
schema counter status module patch 36112
thread response metric request channel cache token status user service port user thread 73064
client agent response patch level metric report access patch buffer 65452
debug handler query rollback table audit patch record 62187
window pool channel port rollback value host service batch port 27697
service host table trace window report channel socket interval channel gauge co