# file 2403 of QVXServer
85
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
timeout service port schema access error field status agent retry request 72206
error stream server index agent user 9427
record pool timeout record access user timeout schema access cache record debug debug metric 69523
batch record request metric update error schema timeout thread service host 83327
pool patch socket agent thread index gauge metric 69310
session timeout status gauge field thread token 54618
service response user query buffer port metric patch port port 77926
debug user buffer role schema request socket rollback 18892
counter query retry index service commit metric 11529
debug request query pool stream session client 16586
thread user role thread request batch warning level gauge 80543
host schema response response commit client cache server 84103
queue user agent client port port 49059
debug retry server config level error update retry patch 89253
debug update commit cache retry rollback commit query thread config b