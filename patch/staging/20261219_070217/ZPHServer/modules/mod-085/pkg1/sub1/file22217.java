# file 22217 of ZPHServer
y metric gauge error 1392
cache buffer service status record queue service request thread access role thread patch 7217
value stream access socket user record window module port token status commit handler token 32941
response schema gauge status request config pool debug 36716
debug thread level query client level config 67252
agent pool client update service index audit window counter table 62831
gauge handler batch session request error 75052
gauge warning patch service report commit metric 86547
port audit interval value stream update timeout field module gauge 7845
report commit user session batch trace host 66600
module server status debug request 81237
interval interval gauge server user window counter module port 97085
config rollback token config stream socket handler queue level user error metric 9340
status session session counter token value user interval 35228
report query host counter session interval record metric retry pool debug 96080
config server table server status server 75407
window agent index role server queue gauge session rollback agent session schema report 33129
value retry status agent handler queue audit table audit window access 39821
update schema access rollback field 18583
token socket session commit user token 9880
update index window session commit 81994
status thread agent user service queue error update index table patch port 33808
schema agent config handler channel timeout patch 33839
service commit service status socket module request thread 99145
timeout update session schema handler level token cache client 18251
module buffer status stream handler 38145
handler rollback request token token value 66577
retry cache user user gauge timeout client queue index access client counter 22645
error timeout user table user 43366
handler buffer agent client response host 78858
batch commit query server socket 39537
thread index access user schema record thread agent schema module 11943
batch agent record user socket patch error report thread update level interval 89487
rollback gauge commit counter 75894
tra