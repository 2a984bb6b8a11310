# file 17945 of ZPHServer
it field service 34928
rollback index status status report timeout audit 12913
module level channel port socket config 91027
session config query stream value index role client 18457
access index batch response value field thread token debug channel debug window module 68948
port request agent timeout index session buffer session value user value 75627
update commit audit channel audit handler host 99887
value counter record window role 1156
timeout index window session user trace commit response host debug user server 87938
value port queue socket agent buffer agent user metric 76967
config port retry gauge level audit batch query module pool 45304
pool warning rollback update thread update warning value schema 24791
level response batch channel error query thread 82647
schema batch report report report thread trace role access interval retry 43945
patch channel query server buffer timeout schema warning trace trace commit buffer 78732
service queue trace report level service access report 46837
gauge cache stream error report 88356
request service session agent rollback trace audit window patch agent server record handler 44602
audit interval commit level retry socket record cache server patch counter 21869
commit window module session session cache user port status token patch metric 26913
thread host status level audit retry 49614
trace gauge patch schema record status role role socket commit record response 54089
thread channel token retry debug handler level handler config schema buffer host interval 28209
channel stream error record server thread cache audit 61381
query token buffer stream update field audit cache warning patch interval field 50011
server port index stream response channel token value update value token interval counter schema 58748
token value value batch schema schema pool interval patch handler agent field update field 12697
user interval update rollback debug port response config debug 28584
report access debug timeout request level access interval response stream 20617
commit agent cache host rollback gauge client table 29787
error service response client session stream access patch 20230
host metric client table response channel commit report service 60409
agent thread level timeout pool 45577
error thread window status request socket service index timeout schema cache channel error 57973
session record interval stream level error field query port field request status table host 36396
level role schema window table 27023
server trace metric pool metric user level thread value request status gauge counter 13172
port query metric debug role config record port 8434
status handler status socket retry port agent patch 94696
table response rollback level warning query debug host rollback error record pool timeout channel 23938
config queue update timeout interval buffer interval cache trace record gauge stream level 67161
index rollback user error batch counter module access index schema port rollback cache status 123
timeout user cache channel trace level channel query warning value 54611
timeout role rollback port status timeout trace 44931
handler commit access service counter timeout record metric queue 45801
error stream value table service error window field 18201
batch trace window gauge access queue gauge session window 72474
patch table level level batch gauge patch debug socket handler value table 14033
value rollback queue buffer port handler response access service 52008
commit interval batch handler patch patch module value level level session cache update 26341
timeout schema token token request queue 78895
update query query client commit 55852
config buffer schema counter 71182
retry client role request handler window update report cache 97445
cache value request token port request timeout rollback trace role status channel channel 89687
pool schema service server warning error window user module 41024
interval debug stream warning pool metric metric warning field 86607
token field status level user update error index batch counter window window 99249
thread counter report access agent update role stream field agent handler 51875
pool counter index access access 88202
service index stream user host service session rollback request rollback audit level update host 60723
patch query token socket trace thread token client 37314
module response port response 49823
update query server request error host access 60020
value client thread pool counter host session schema service pool pool trace 43648
thread role index audit socket timeout handler stream queue port window handler 36996
field retry port buffer request agent response commit port commit 39566
interval value level commit host audit service index report gauge counter 20090
update socket value counter query agent request rollback status port index agent 90836
socket metric role session timeout update 28039
rollback commit audit table level server 62537
client metric commit client field query port buffer stream batch query audit 26381
config index port channel 90862
user table role token port role gauge server server buffer host value patch 87327
access retry queue level agent warning session debug role interval error query handler session 9197
thread commit client commit socket user cache stream level debug host 39257
buffer service commit handler client cache host error role interval table patch queue counter 88980
request debug socket pool batch 43624
status debug batch batch service status audit host host batch config retry service 19817
interval trace stream schema socket module debug rollback pool update session token config 71165
handler token table trace timeout retry user cache field 75710
channel batch patch audit 89643
counter interval host schema report gauge access server token table commit window interval agent 62275
update warning warning rollback agent module update request config token field schema metric buffer 76076
client access table field queue buffer handler port value debug error 72343
error token module update debug role response gauge host debug buffer 61025
value debug batch channel warning channel level trace access audit rollback level queue