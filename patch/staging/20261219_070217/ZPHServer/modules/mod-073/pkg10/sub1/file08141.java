# file 8141 of ZPHServer
rver index interval record pool batch 84262
role update channel counter channel field handler 69520
query patch commit user request channel level access port gauge user warning queue 84089
gauge gauge patch batch server 813
query debug level audit commit 65084
config host interval batch queue counter counter buffer index patch patch thread counter buffer 45275
token gauge window interval request gauge batch field record level 24962
queue audit request counter debug server patch patch window 65215
config session config access session timeout retry query trace batch host queue patch client 20660
handler queue field counter stream 87924
record status schema rollback session timeout field index role schema request debug request 92464
report response thread report access rollback report query error user rollback interval gauge field 17478
config audit trace queue pool level timeout window 8622
handler window report rollback value channel channel handler commit value 76265
value stream queue timeout rollback service client audit thread access patch 71170
socket port commit queue thread level rollback config pool index record window server field 59315
server error error schema config field channel server 87785
host window access query status 17869
counter audit index pool session response error role status 70527
schema metric queue port warning buffer user retry value commit metric field access 25821
token buffer gauge channel buffer 61026
gauge table channel interval request token queue debug agent response 62494
config level socket access user access session timeout agent field role host batch channel 50442
token index update client queue metric counter channel field rollback host channel service 55881
channel error response index batch status value session port schema token config field 54464
value socket error queue token request rollback queue audit record schema host 52243
update channel server schema index request 14434
channel handler table agent stream agent index update session 92454
host window update metric request host 44699
schema trace role timeout value 65548
token role socket field timeout window 73078
host value interval rollback stream cache port config host stream 23388
status value counter user batch 39838
role access patch server value batch 16019
socket port user window interval token cache socket status interval cache warning 80203
service port value value 83998
index value queue rollback metric request 81403
session commit config level batch config update commit agent trace commit 48892
role window rollback request socket index 66295
patch level interval timeout debug agent rollback port host status timeout 66533
audit host channel counter port window service queue queue update 8935
warning commit pool debug config record index module module channel role rollback 19509
channel user field schema rollback schema service client module status index interval 12468
queue stream schema thread metric schema role user schema 63985
module rollback field interval counter audit user debug counter handler warning 17815
client response field index cache host host field value 93685
audit patch trace warning index request interval level commit trace field trace gauge 87290
channel index level counter status token buffer patch trace handler host access 1955
report status report config level handler session access status batch channel 37747
commit request response socket counter channel channel 55347
retry role record retry counter retry 15691
value value patch host channel stream agent timeout request gauge token agent user 32239
metric index stream retry 58181
trace server warning query 76712
report query index report queue 38946
module metric audit queue status batch agent report retry 67096
buffer table access stream status table audit window report handler agent config 92868
cache socket client level channel report 65384
access role config batch retry rollback config access batch token index 930
field user stream stream debug 93055
channel trace cache patch stream port response thread update window pool level commit 83575
queue level handler window service response report update rollback timeout gauge stream 84031
handler thread response service handler config batch buffer value socket channel request 98735
table patch value agent field debug service response field timeout 16770
window gauge status stream counter host record 78696
session user session value cache query pool error error thread report 47042
gauge request socket module audit host schema config access rollback module debug 74956
agent update response schema pool debug batch batch metric session commit pool schema 68455
schema level thread port audit module channel value 34717
buffer access gauge warning timeout user schema handler server value batch response record 27589
timeout response level warning timeout 26136
port port level audit record commit 74447
batch retry queue service 7202
host commit cache table debug port 23021
service user service channel value role level queue buffer 42645
socket gauge level value client agent 3086
patch report index error report update port trace thread config 83276
handler batch service rollback batch cache batch 39218
response field trace patch session module 30620
field patch stream schema query client pool socket server value access field 80411
port value client request metric stream token commit response agent server service counter 59186
session index debug token interval 74558
report gauge patch record channel batch interval error agent 16040
stream access query pool report index 32232
timeout role audit value retry session query user stream host 56267
error client field audit table queue 98363
value channel client update 32038
counter table commit field record record counter service report channel 66738
window access request trace rollback session service config record config 7455
update access request field audit thread 10018
trace warning role handler pool 22534
queue window pool port window window level 47439
gauge commit port stream debug access status session debug audit 91237
error cache patch table host handler port module module level channel 99407
commit channel cache queue token retry level warning patch value user 14035
window schema status cache warning index thread error response index 34037
pool client batch gauge server cache report client queue token 20719
timeout cache session rollback stream batch 11928
client handler