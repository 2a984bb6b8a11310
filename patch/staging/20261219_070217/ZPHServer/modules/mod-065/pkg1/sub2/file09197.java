# file 9197 of ZPHServer
alue schema record user 74661
timeout update error port index warning config client role window 1434
patch query status retry warning response field token commit error 90284
retry client query timeout host status request 96848
interval user commit response handler trace gauge channel host counter buffer user 55319
thread error access table timeout schema trace warning thread query handler 68447
warning field role status agent retry config 22343
patch token agent stream service warning module record pool 11761
host timeout schema timeout 65482
commit stream report commit report config token metric index response user report query window 62726
agent session module patch value server 11652
socket metric rollback commit index 97583
token patch pool patch agent session service port client buffer config access value 50808
server port update module error service value cache agent 99681
field retry debug user buffer user config timeout table warning 46350
token handler patch update warning patch service token error agent update timeout pool thread 55633
socket buffer gauge field user retry metric config record module retry service patch 42975
socket value queue stream table status channel level index port config 42406
warning window agent handler port 52915
status index record port trace server status token thread 52962
counter config update counter table session level request module 5621
level queue value service level warning request rollback user session commit thread 23021
trace thread stream port index server queue user batch thread module query field batch 88486
stream update token socket schema agent client 9713
config batch update queue handler field queue server session config thread 2054
server channel buffer handler rollback table timeout port table 12594
server gauge report timeout session gauge 24963
config stream retry schema role status trace buffer 85093
port gauge error server counter update interval level debug thread 49941
thread queue module counter response index patch 13721
query table request table user token commit update report config value 12116
role trace response debug cache channel batch level module error channel commit 46257
status server timeout stream channel table trace client 73815
timeout status pool interval error 29172
commit value warning status 77561
index module cache buffer client metric index update service thread 12868
channel thread field queue server level update batch report user trace timeout session record 81998
service update counter token socket patch server batch request trace 79417
index window error session table server schema 412
field server record rollback commit host socket debug report level batch agent debug 14559
metric update field record 89330
timeout queue schema interval patch handler thread status module 11700
socket channel table schema config access stream rollback 75021
commit audit rollback counter stream interval warning token counter audit 78434
query cache handler patch 13633
commit commit patch socket 99564
agent warning session level request pool patch stream gauge port 65271
counter rollback module level audit commit queue session port value session batch service window 3488
window access rollback agent 63858
table buffer rollback thread cache thread trace query patch debug 17149
counter socket stream schema schema module user 47823
client agent commit user user retry 12356
gauge schema field record access commit schema value buffer 48191
buffer table report status query buffer module timeout error update 59621
audit socket value window audit config 34011
host session stream level update buffer host cache 21694
patch thread session schema role record warning queue gauge queue module trace buffer pool 67560
commit query warning patch port gauge batch stream metric timeout buffer schema commit debug 22325
thread user interval stream 96221
rollback index user index table window 96298
index channel user agent level stream access thread 66667
debug error schema warning 90204
query socket audit token client 91625
index user config warning error retry response field rollback response port 36054
server handler error stream config buffer session server field host counter 21557
update socket thread index commit timeout server commit retry 81549
schema patch respo