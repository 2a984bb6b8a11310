# file 20971 of QVXAgent
ace rollback error service update server user trace 11216
update status timeout host debug debug interval 27673
token access status role debug response module value module client index value schema commit 42155
commit token interval table level error port value 99279
socket handler role channel commit debug 71458
report request config agent buffer audit request service 91735
buffer warning service warning window 37347
field warning response debug request error request batch warning cache index 96055
config record module debug service batch debug 59223
warning batch interval buffer status debug error counter socket update value 50682
stream retry client channel cache debug server 75596
metric timeout update agent debug commit retry gauge index stream interval 24268
cache counter commit warning report access status 76498
pool response table trace error config trace buffer window 94077
patch schema config cache debug handler user error response 9491
client schema error cache server 91593
retry gauge response gauge retry role schema 37008
queue stream metric window session value host buffer patch 84163
patch patch cache timeout session response 5305
service cache token query socket interval 21569
report interval retry trace server trace counter port server 45191
config retry window retry record batch update server service commit report interval 59165
window index agent port patch 23677
counter commit buffer user host value response warning buffer cache thread user record field 96528
stream client port metric client 32954
buffer report level pool token rollback value metric rollback batch thread debug 95136
debug level value field status error handler socket cache counter window role client 15128
agent service service config trace 92863
query pool report request 99167
rollback timeout index window trace token port schema query config status pool status 33049
query interval role module timeout interval status field service error interval interval agent 83224
timeout error interval warning agent service client 93430
counter role trace module report buffer error host service access error warning 75342
module commit index audit pool pool 4151
channel thread trace buffer response queue request retry timeout queue window pool metric 92859
schema error session commit server 93937
status request index pool buffer client host status pool cache index 55468
table handler role field debug rollback 48360
metric interval rollback pool status token access warning module session response host 39905
commit value warning service update commit buffer user user 91539
queue warning stream index update channel response role rollback 5304
cache level module response module retry interval interval interval token status request service 9055
agent thread counter port warning module update response 10909
commit agent level audit 65874
query service client user batch agent 54257
pool response cache window service 82639
config socket query trace s