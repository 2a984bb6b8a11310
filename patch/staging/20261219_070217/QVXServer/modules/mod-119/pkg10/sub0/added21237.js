# file 21237 of QVXServer
annel batch port server host counter value request agent host module 51374
server channel report access role token user schema error 1846
status role socket port handler commit status index session queue warning 48315
agent handler update agent pool record value timeout port index metric access 26888
response index cache error status socket token patch role cache report 6269
commit config retry client gauge service value access cache window channel 58840
retry status response report queue level config 1946
schema module status commit config access client cache gauge port port queue 1555
counter status socket port value cache warning 55743
session access user gauge schema host service 34938
service schema window schema retry error interval service update record schema patch 67069
port channel commit channel 21066
token queue channel schema 72362
response rollback client agent status rollback timeout gauge 39015
level token batch record thread window rollback 41993
audit handler index agent interval role channel host user 4491
field audit port response level counter error host queue response 40237
response port cache queue host table retry session value thread role cache value 34770
table buffer gauge access port session retry 50943
port gauge query record request window config warning 17101
cache session port thread 91821
response window audit client 5170
socket record agent token request gauge field 99127
query field config trace timeout socket 5484
server table retry config 16227
socket socket stream report schema warning client interval record handler value service 49811
session role port handler response port status audit token request queue 314
client commit commit record host 37154
patch value request service session service level trace thread 47072
role table trace commit 41871
response value host field session table server commit pool response pool metric thread report 4193
update update update host request agent counter query batch 17506
socket pool counter session access field retry service port handler server 1006
stream server cache serv