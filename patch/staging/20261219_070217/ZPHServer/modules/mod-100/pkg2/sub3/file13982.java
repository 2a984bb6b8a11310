# file 13982 of ZPHServer
etry request 95826
record request status counter rollback gauge record 52178
access record access module port counter buffer commit service client buffer socket 57446
level pool field queue timeout config interval response 85170
host module session index report socket retry update rollback counter retry access queue field 12537
queue module response response thread config report field 14332
server pool warning commit rollback table queue session metric record module schema 47362
index update index value update metric buffer record client request status stream pool query 33468
cache user agent buffer index pool server role record debug gauge 46022
value handler response error level patch trace pool update 42604
debug error module request trace buffer agent 91583
table level session config config channel buffer module patch trace 1082
role config config record timeout module commit commit batch status 67367
user metric trace queue 16632
field schema error queue role record 26740
request batch host audit patch interval counter interval window channel port metric token 85276
patch trace query warning update interval schema status agent 65767
pool user index patch record response pool schema socket 92068
module response error batch socket report host report gauge query buffer window record access 34026
server commit handler response 21970
role config session role index table metric request queue access 41374
query metric timeout gauge retry handler update 45566
handler level access buffer field schema timeout query error 72884
retry access query commit timeout pool level stream access warning record session 14045
port counter record host report index record host access access level 15676
config interval module socket query commit access rollback error index client stream stream 86958
pool table interval counter record field patch patch host access host config batch warning 57328
counter warning role counter service update queue level 8150
config request window queue status socket module cache request timeout record server session query 64702
index trace host host record buffer 48083
thread handler report server buffer trace update token thread 95996
trace user module config rollback debug value metric commit status patch 91734
error service interval query schema module timeout schema handler port level server level pool 42044
warning role commit host request batch retry cache trace 83134
audit role field level host table 16719
thread index debug query thread window query error status index update debug 39318
index interval patch counter buffer request client warning response 29262
patch role timeout service module role gauge 51105
module record config record error 1318
error value access batch value session thread patch port table error channel error user 8075
channel timeout service port agent counter interval socket debug trace client 54586
update role table client patch table queue socket audit field 43569
role user update schema queue buffer window gauge audit report schema server 67151
service rollback update value rollback level commit gauge server record debug user session session 82071
response service handler warning socket channel commit host interval 26527
rollback value gauge table cache agent pool port port channel field metric 90346
window thread channel schema table query patch warning timeout user record config server 67999
thread role agent patch agent window batch 32726
buffer counter table pool service socket report record 43877
commit agent window cache 93511
counter handler table config metric status update warning 43923
audit schema access batch request audit window timeout thread client batch window 72986
pool commit rollback audit field socket query window retry 24991
thread field pool warning field channel index query interval index pool 2984
status socket index handler module config pool 69247
thread token retry thread host config commit config level config agent 89136
session request user update handler window level 80100
response gauge agent module warning timeout server interval table agent timeout commit channel 29777
update port rollback trace client channel counter module 89962
query buffer host debug server table value value user socket pool 8117
window status module client response handler index thread channel metric 80707
request trace field host queue session 95603
agent patch schema thread handler queue config query channel agent value cache 89226
config c