# file 15493 of QVXAgent
metric trace queue 16632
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
window thread channel schema table query patch warning timeout user record c