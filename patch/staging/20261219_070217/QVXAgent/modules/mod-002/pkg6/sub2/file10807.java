# file 10807 of QVXAgent
3
cache server rollback service stream metric retry 36777
access warning client warning user session rollback debug status request level interval client 62381
response handler user buffer audit warning patch host index config response server 85501
record window trace window token retry cache gauge 97498
trace commit trace cache status 23221
rollback service config level rollback stream server socket level retry cache 4290
warning response cache request pool response channel warning token field queue 23130
update queue thread queue handler 53933
config config schema window pool user queue field cache stream field gauge 65555
audit user timeout schema batch value metric table debug value interval cache 71413
warning window level report level token stream counter retry access field report 85724
index counter socket audit port error socket warning error error gauge module rollback 25621
trace channel metric trace channel client level response client 1608
channel debug session trace socket buffer stream report update report window token 44854
server service queue schema user socket handler 7435
token debug port pool response 59895
module handler client debug report rollback gauge token window queue update 24207
status table window service metric port timeout patch request agent 80032
client host field debug client buffer 54591
pool debug port field record batch window update index 63514
agent gauge trace server warning status window handler error query audit 62
level config debug window session commit 84886
socket channel window counter metric user host timeout socket error handler error 34854
handler audit table port agent service counter buffer trace role debug response timeout 14755
window table counter handler port update index token 52147
rollback update error role 85105
report error debug index 90139
cache debug handler counter report port schema field token token error record 35799
debug error agent gauge debug field module channel report service module handler token record 98715
report debug role socket trace 33125
cache retry user window module cache interval user retry 36704
token level queue metric rollback socket stream response thread queue session batch 18345
c