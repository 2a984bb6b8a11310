# file 8722 of QVXAgent
annel cache debug server 75596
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
config socket query trace schema client error index 28189
metric port trace report que