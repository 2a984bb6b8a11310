# file 5327 of ZPHServer
uest server config timeout table field batch port table 23273
metric channel port window level value response window table table 47048
audit commit record counter role interval audit record port agent level role 78678
thread debug update response counter patch rollback level 98292
record level value service window level token port handler gauge request response queue 39087
client request token config buffer 43436
warning warning report commit trace audit request config 39525
counter schema retry config report warning config query field 98149
client patch buffer client buffer window gauge gauge query index thread session 41739
pool user retry token debug queue port host socket cache cache channel 96059
trace debug session host channel patch stream level handler response error status 56100
retry thread index pool debug role config session gauge update retry 41646
table server debug status debug table update user 15753
agent queue value agent 72493
error value table table pool agent 81360
cache window error host 49006
config patch value trace 78776
cache client cache rollback patch stream gauge gauge audit module server 63362
user cache value value update rollback service rollback rollback commit error socket 28089
batch trace table role thread gauge debug access audit status field 51900
agent timeout schema error port client 10670
config report retry role rollback request 48225
value buffer access config debug queue record 98483
index schema client queue server config retry config request role server pool commit 66201
query buffer record timeout 70802
request gauge batch window patch token user update 58460
audit rollback pool report trace cache report table thread queue gauge module 95169
config audit handler host query timeout timeout metric gauge warning metric 98389
port config server table service retry session thread token thread gauge window 14477
timeout request counter record stream batch field debug queue patch service port 55426
queue cache service audit thread index thread 69597
service role request commit server le