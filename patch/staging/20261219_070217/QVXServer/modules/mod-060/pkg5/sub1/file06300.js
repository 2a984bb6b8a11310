# file 6300 of QVXServer
 index cache host host field value 93685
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
client handler gauge counter batch response cache token role rollback 20876
patch report channel error role token 26334
pool thread session warning role token 11244
counter update handler update status agent patch 22130
update debug socket request field service 52643
config trace rollback request table queue channel handler socket cache counter 87788
level value config batch request cache error 64202
value field role module stream socket session user cache request server buffer queue table 75344
cache patch index token trace 47685
cache service role index buffer client audit field 53701
response socket audit record status session index request response 73028
queue gauge level metric 76364
counter timeout user window token 24416
module trace rollback interval session 45288
report thread client handler debug debug batch stream window interval module commit user commit 24504
access access error window gauge thread service field retry window value handler 13454
patch