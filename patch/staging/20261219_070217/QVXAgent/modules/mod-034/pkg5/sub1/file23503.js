# file 23503 of QVXAgent
le request warning host index 50941
value window thread stream module query token buffer 30682
status error record table warning counter config batch 78192
port index window status cache metric 79022
cache module query field thread 42194
patch port patch index trace status schema status patch 7852
channel table record buffer metric cache 4466
gauge port thread buffer error cache request server session table buffer pool metric trace 73301
update table value gauge query report warning host 32486
buffer agent cache field request counter handler queue handler 21162
server audit update retry config gauge 45059
table handler debug queue channel table token module audit user 953
batch table rollback client timeout warning token queue commit client table metric channel 73285
socket request audit role record module host trace client table 54677
update access server retry batch 81444
trace host port queue agent trace interval thread 36477
role debug metric trace module client error interval channel response debug warning socket index 51598
user user update value response port commit config 70592
field error request token service error response 24972
host gauge service error channel error field warning agent client buffer stream access 8462
interval field service trace schema debug 31
agent commit value index socket 30609
handler module user value window cache thread schema timeout window service 75226
window agent service service client 39881
server token access debug status table role field client port module value 25724
patch user session table host cache trace report debug 38801
service rollback update handler rollback channel client field server service index socket rollback 29116
stream thread update cache handler timeout 70553
time