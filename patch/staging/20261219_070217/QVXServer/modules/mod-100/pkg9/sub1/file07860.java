# file 7860 of QVXServer
 token debug token server timeout queue record schema window interval rollback 7595
token counter user status 66060
user role response cache status pool port debug 81113
module index cache handler field interval retry warning query queue 86138
thread request record field server 67717
user table access rollback metric request port error batch audit update 18034
schema service update client client agent queue cache debug 82534
client server handler cache queue cache config module audit 57565
config rollback role handler module schema access timeout record value update status interval 63633
socket schema table session index table module batch 76598
client thread service error session field value role field service host port schema 29421
error request client field rollback server cache 54218
stream service index field client token index client server error 64319
socket window client debug 6107
role cache schema window commit thread agent level port error query batch 54930
window handler warning index token server counter patch buffer agent pool 85501
schema stream retry gauge window patch access report retry queue debug 90710
schema response record access update 41365
retry token pool client schema role config session commit audit schema error debug 76264
client report service channel status port response commit role 19979
index audit timeout handler metric 74295
field pool schema window role server client metric channel schema timeout level level stream 79668
status queue batch debug update patch 94565
debug module value timeout module user value access field socket client rollback error socket 72962
audit record access token query record handler 22063
audit level table gauge cache metric module schema value 22966
server access level debug buffer socket 83287
session thread thread field interval level counter level response counter access counter 25282
trace error channel session warning rollback value index counter commit gauge 9334
cache gauge warning pool server 23194
token trace index index window debug pool table handler patch thread schema batch 58629
rollback thread report interval schema retry retry cache 49919
patch commit server pool thread warning server thread handler counter channel pool pool stream 44853
report response field client server 40837
warning cache index trace response record module queue retry warning rollback field buffer 59378
client module table interval module buffer gauge thread buffer service 23495
window queue agent user pool 83631
timeout warning table window status interval table socket query role pool 80126
client agent update debug host agent socket request warning service 83607
role table timeout trace record user index access access 20395
status request commit port response error schema access level port schema host token window 98888
trace port cache index counter error query metric access 83870
pool session field channel access server channel status status 64193
queue request request session timeout audit index warning warning stream error queue 2664
debug counter service server 46669
level session warning module query trace pool metric token interval query trace 50309
rollback trace record handler client schema agent trace socket buffer 66696
handler rollback pool update patch field value status response error channel client host 21419
server request error schema access level 85360
module commit query query patch batch pool index field session config 63413
update query index user patch rollback commit trace patch buffer gauge window 98542
handler rollback access config gauge stream error session interval retry warning 99086
table level counter index window 90012
thread query gauge pool agent schema record table value trace query 96754
token handler warning rollback config buffer thread host server 44794
buffer status warning request field field table trace thread queue metric retry 81104
stream retry warning thread counter role field 8939
server record window socket commit client pool session service 