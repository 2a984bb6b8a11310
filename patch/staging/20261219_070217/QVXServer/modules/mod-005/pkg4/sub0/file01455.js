# file 1455 of QVXServer
 32625
handler window audit audit buffer service 18148
response token server host 60284
interval thread cache warning server module token query socket channel field handler index config 94633
user error rollback table query record patch service interval buffer report access server debug 8153
report queue port timeout stream commit 87710
window batch query port query table 31764
socket config session field client metric 45864
warning interval gauge host config user port buffer 39355
module user window client request value request value query pool server 74640
commit update module server port rollback interval handler 49561
commit metric warning debug buffer window patch stream report user value 99524
counter debug token debug metric 40691
patch module user request report socket 5138
token index table table index 28831
server window access role schema port stream user session metric buffer request debug user 31547
role window buffer cache debug gauge rollback window server 64118
patch socket timeout port report audit module buffer trace commit session 35358
buffer port audit token retry timeout field table retry response handler socket 79524
handler interval window batch debug channel access queue access record query 5248
service field response timeout record rollback table module request warning host index 50941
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
debug update commit cache retry rollback commit query thread config buffer cache 25042
debug timeout record field trace debug user pool 74794
token update role query gauge user server buffer error request commit schema query 23084
config request response role timeout token counter token port report query 26450
channel channel channel channel service counter stream user 93029
patch trace request rollback handler 74274
trace error batch access thread buffer 52958
port user queue report query record value socket index patch request timeout 12102
role trace retry interval token pool timeout request config batch 93582
status stream warning session module index socket error request response schema commit user 57415
handler commit rollback report service access 93713
thread user host index warning 44191
schema commit service warning error access 35807
client index rollback patch cache metric port buffer buffer record s