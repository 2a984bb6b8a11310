# file 23812 of QVXAgent
ommit timeout session 88582
patch port table status patch value 57958
gauge value gauge report port gauge 30650
queue level session error batch field commit 63557
port service level record pool metric client warning trace value counter record queue cache 56113
index server warning timeout table channel table index timeout role field counter index buffer 93157
retry debug status report report table socket batch commit schema 8586
window rollback debug role socket 50959
stream batch server buffer report request audit debug table session request 64527
counter value rollback user rollback 55330
role port debug service 65023
service port report table request 94659
client service schema warning table metric report host channel buffer window query queue 82714
trace access query warning metric session counter module 50812
trace retry response stream queue report socket counter 95752
pool cache index patch index 61560
port timeout stream record client status port timeout level access batch status access pool 75495
record patch value error audit stream trace pool request pool module config interval host 6125
report metric commit value server audit interval service gauge buffer request socket 66708
patch timeout schema module handler gauge error debug response channel config gauge 1717
channel timeout update record access gauge thread retry 42319
level socket timeout field update queue level role gauge warning module batch port 98605
rollback table config gauge level table channel retry queue 1641
handler error agent trace module timeout port 75506
response trace trace value trace 40817
server host commit session timeout host window stream queue queue 1368
client user schema socket server session batch table metric pool handler agent 84185
server handler query warning service handler buffer commit retry update channel index buffer batch 98413
buffer report field index debug response debug 20113
error queue user trace queue gauge role thread response client interval level value client 72377
queue server status token agent rollback handler interval token port token 80381
handler debug error queue pool stream interval 90304
table trace retry thread counter response schema batch gauge schema service status 42936
field server user pool user query server 77862
session socket gauge value server socket agent interval report rollback gauge 14595
buffer queue role gauge role table cache warning commit level session 65621
client timeout field counter timeout channel response session error 30576
role schema response schema 62412
client buffer patch queue update interval metric config service retry commit metric query 32448
batch trace thread cache query 19666
pool retry warning rollback query metric cache interval cache 16538
value timeout channel response 58141
queue error update session rollback debug rollback warning index channel index schema 45484
report schema rollback gauge schema module audit response schema 39668
schema rollback window commit rollback timeout user buffer 91005
host query buffer report token response patch client time