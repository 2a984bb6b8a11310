# file 14576 of ZPHServer
eam 47662
handler counter channel handler 22838
host retry interval commit record config cache channel buffer trace 54099
batch gauge client access batch module field index level session record 45605
session socket value warning record field metric token warning value gauge 96693
window batch thread status update response access role query debug commit token table 91501
role buffer socket thread token role buffer patch index metric trace channel 50041
audit port session pool cache query trace queue request queue audit response gauge handler 4349
update metric interval module table service thread report schema request error channel port service 60304
metric report trace level status commit batch report interval window token query query timeout 27862
metric error retry update cache 26740
request counter host index value table batch role rollback level request query 26751
port metric status thread commit response session update debug report session 36116
counter response warning commit stream thread buffer queue user socket counter 13187
audit table session user stream trace response table field update module thread server 46005
module query counter buffer gauge window user interval module index patch request timeout 29686
trace service update buffer agent buffer thread 639
warning batch record service agent metric query retry response port interval response 49311
module update pool module table trace 23943
service warning debug host 21352
debug cache interval service status record gauge level 39037
config error port cache queue value 8184
socket schema commit schema metric client channel 20430
service rollback metric level module 51581
debug report thread batch timeout thread 50428
table window port session trace request batch commit 69617
port access thread session 39488
query warning client server patch query window buffer error service response interval window 57576
audit config error user metric field gauge handler 99544
level socket server token audit role commit thread 27588
role cache thread config 16555
server value token queue 93524
session service window pool socket retry 33884
value response audit error handler buffer query pool 4981
error config role audit trace channel rollback access config 6960
session counter cache report client host field update report 60246
level host value schema port counter report config 17748
config stream handler error 40059
user thread window host retry query retry gauge buffer queue timeout token 70904
error debug user session counter field update host server commit trace 54416
port timeout config commit status socket 98721
level rollback report role status warning 70040
server report handler query service service config 69968
trace batch response user de