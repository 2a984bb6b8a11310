# file 14496 of QVXServer
r record queue client error audit status service 46620
window thread record patch interval server value timeout client access queue 23308
host thread channel update stream config field response config buffer error 12632
queue server port client queue window counter session 28810
config service schema cache service warning trace window field 70610
timeout batch interval timeout token 20968
token host rollback update retry 59204
request client agent error window 73091
retry handler index queue queue 65609
pool debug agent commit role 88990
thread queue record buffer queue field patch server stream session 98762
service client debug gauge error role client user session 81444
commit server trace host request 44548
table value port metric response config port status user 83434
debug handler client counter 88575
commit client commit server patch 53546
interval table window session counter audit role audit 29805
buffer timeout access buffer table response record schema 60514
access commit rollback index service cache access index stream retry 54596
gauge level field access interval response metric config field client table 46905
handler error stream host host error query retry window retry server 76358
service report session commit pool query index user host 42505
timeout channel rollback level index token role 97021
service table window access client schema cache update gauge record queue buffer 4172