# file 6033 of QVXServer
y index report value access pool service 55439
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
client agent response patch level metric