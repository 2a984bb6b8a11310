# file 3709 of QVXAgent
ch value 57958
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
patch timeout schema module hand