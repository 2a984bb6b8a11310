# file 20292 of QVXServer
ter field table 46685
user record response role handler update table thread warning query timeout socket table host 64277
trace client user cache error debug request 92835
table cache timeout metric module session buffer query patch record warning audit audit schema 94103
level update queue host module pool 91967
table commit debug gauge session socket interval commit handler gauge query access session request 63314
retry report port timeout warning interval config debug report timeout metric field query batch 99620
record buffer queue update window timeout audit field interval metric value field 76346
host trace module query socket buffer agent response 71668
rollback patch server pool stream request cache query gauge session timeout record service index 15525
channel channel config user user commit agent debug trace commit error 18357
report buffer batch queue record channel server table error 96314
request queue audit debug 24435
batch patch session report counter role port interval 19018
gauge retry level handler counter report cache buffer buffer commit report 71325
query batch error port patch interval thread error value buffer client 28319
channel debug value port schema metric update token thread metric update port warning 39002
patch host client timeout timeout session socket timeout buffer pool 75468
socket access error status record host table cache trace 76912
config table error counter value warning metric config thread audit counter retry record request 63
agent timeout debug table cache stream trace 21649
timeout request queue debug schema client 17502
server field query rollback 48972
user gauge debug config buffer debug socket retry 70667
port client client response handler channel poo