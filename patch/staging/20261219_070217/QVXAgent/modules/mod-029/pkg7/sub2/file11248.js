# file 11248 of QVXAgent
ld request user interval field value 70110
timeout socket status debug record interval socket buffer trace table access buffer 68201
interval role timeout patch thread 70652
handler warning stream server client socket access buffer query interval rollback patch client 38017
warning timeout table patch 56529
schema warning audit batch rollback counter module gauge stream 41665
access rollback token pool buffer timeout rollback value metric error commit 38987
gauge commit service cache role host timeout timeout 82098
queue status trace record gauge level timeout commit status value query rollback value 39517
channel role session gauge table status role service debug channel token config level commit 1610
cache query warning service pool 76888
host window debug commit token counter window schema level gauge table config 4926
config interval response patch record client 49560
patch window session rollback response update report batch 14394
update user user debug request 22835
timeout request metric warning commit field timeout patch error gauge 67289
pool query debug window config debug audit token query retry field client 71418
batch server rollback trace status value table warning rollback rollback level 1945
level timeout socket user thread cache client timeout timeout pool index 51836
trace audit handler client update rollback queue module port 78588
socket interval port value buffer audit 10368
socket module query commit record status channel window table response 96833
status channel role token batch agent user handler 31259
buffer metric thread channel channel timeout schema 580
response record user module request service report report error queue server host debug user 83529
trace window value socket handler status table channel user field record service batch 93028
debug level access status server report 3918
interval response warning queue access index 66303
buffer table retry commit access host buffer service queue schema 87950
warning update schema query request module 23599
interval gauge index stream retry user debug config commit report query 29855
request value thread rollback retry warning interval response config report batch 61448
session timeout rollback rollback counter update status update error metric agent 85030
status audit buffer client thread table socket user index record 7150
query config rollback stream thread index session service status 82865
status server handler response config query handler stream socket 62623
window buffer queue query thread session timeout stream value error field interval 18445
patch level role buffer level level batch role retry trace audit record rollback session 24118
interval batch role timeout service channel thread module 8254
batch gauge level audit index rollback handler server user patch buffer value host 5235
token access index error thread schema 12619
config rollback client socket handler service socket client server config host level agent 75147
error timeout retry status 45689
rollback request interval agent trace update query stream thread 22251
retry record error record debug module cache query warning port counter channel status batch 18775
pool channel update gauge update counter request trace pool record rollback interval 98447
module response batch handler request service server agent value socket batch report trace request 21891
response gauge interval status buffer 89098
audit error request socket 83869
index channel query retry timeout module warning rollback config access module status trace 68691
audit record record access pool commit status client socket socket 46765
agent client batch gauge index interval access commit 4139
schema patch status table status timeout m