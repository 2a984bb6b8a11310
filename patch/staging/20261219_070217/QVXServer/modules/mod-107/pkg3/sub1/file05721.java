# file 5721 of QVXServer
0
trace table schema field session client commit audit token commit cache 57223
module host request field request buffer level request 23585
audit field pool session batch stream warning queue host record port 25848
channel response thread value gauge metric commit field config server batch server 69745
window user access query debug response commit batch table 79929
trace request access field 97763
timeout thread batch module level access client record update socket cache cache request handler 38356
table client port interval rollback 62911
metric report role interval role query buffer channel config record user record client table 95918
request error stream timeout audit commit socket index request thread 96367
metric patch buffer report gauge index trace 77760
handler server client record timeout channel agent request access 87665
value port request access counter retry patch socket audit batch role retry port report 96667
agent client token module buffer debug session interval handler user service