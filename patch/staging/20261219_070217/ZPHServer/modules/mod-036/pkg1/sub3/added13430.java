# file 13430 of ZPHServer
chema retry cache commit window value agent retry 21890
agent rollback queue query request status pool update 90776
role role stream user queue metric 99069
channel warning warning warning error level stream socket service stream gauge queue interval 53533
channel commit stream channel debug field level debug 86137
index query field window trace level queue update channel response trace value session access 80089
server handler value status table trace batch gauge field 677
timeout client level response interval handler report error 1234
cache audit audit request service trace index agent pool pool session warning port retry 69932
cache record access counter service server port gauge agent 24557
socket index trace timeout request agent 54592
rollback token config host handler counter 63122
metric query queue user config buffer token field report port metric 14416
response commit value agent patch service service commit metric counter 24327
session commit cache role batch host interval module index session pool 89425
config config interval handler schema config 89653
status debug update thread update 89656
query metric service interval server module level record metric 65800
timeout field agent record schema module handler 10611
config value report record patch gauge trace agent client user socket batch counter rollback 90771
audit retry request value queue server 9550
retry buffer channel role field metric request level value session 28625
role response config agent channel report trace patch access trace agent status socket value 16405
access service client warning value 38813
metric status error error request request value update 13405
thread host report module debug report channel request socket rollback level table gauge record 32830
port port audit agent warning batch metric warning module user metric stream value query 80704
metric status update channel debug gauge 33291
trace query schema module 47073
timeout trace token table value service 13618
window patch port debug status batch 7405
server report level report handler value cache 57410
stream cache request port counter update thread request window config audit session token 91018
index buffer stream error retry index debug commit warning stream audit 77716
update level level rollback retry user client 48999
stream window access role rollback window user host report index client access channel config 91596
batch pool table record update channel service field access thread patch 73264
warning query request timeout socket stream window socket level handler window host 81226
config index role thread 21571
batch patch buffer module host window table module debug index index user field batch 43531
thread cache cache error 75663
token retry user config update error commit socket rollback schema status socket thread metric 14213
query port interval commit thread 9252
timeout status field cache socket index status service service socket client retry counter 79344
audit schema error audit patch channel timeout commit channel client 5526
update update interval gauge patch client metric window metric user table queue timeout module 52615
access request record access audit buffer 70653
agent handler port audit host stream thread record token 67051
warning socket query status 16149
timeout request cache retry retry field config token request module thread 77075
window query status role metric table trace query response user module commit agent report 46941
role rollback trace patch index token pool 99190
pool schema warning response commit counter commit update 71490
agent trace interval pool handler thread request handler rollback warning table debug config 78273
schema gauge module status update batch 91872
retry gauge metric index request service interval schema role patch 13137
value audit interval role audit buffer client error commit 29103
role buffer trace level commit 34574
rollback request server gauge counter buffer 56342
handler access record field audit socket service trace 63450
token index user session role record audit report queue request patch buffer 22458
audit warning service retry update error module error gauge timeout 67169
cache error commit retry cache 18019
buffer record response update access client 5190
buffer error update metric gauge request interval field channel trace debug channel timeout report 66744
error role trace socket interval window record 76411
timeout commit session index warning query report timeout 22842
patch rollback session config user commit socket handler host index 11043
rollback metric metric batch update commit commit error port request client batch commit module 92022
timeout report thread status config window index access role 63509
table stream port port index access batch trace warning update 67315
interval retry counter field thread response status queue server pool field commit role index 28599
audit report commit token response 76533
thread status retry debug config 95758
update cache trace pool debug port channel 34770
level field trace batch 73436
debug buffer record config pool socket level 64117
timeout server cache timeout interval update status cache 62521
error field query socket record access timeout commit stream trace 99381
port response service client schema retry error trace stream request 97572
index cache interval response module rollback role timeout trace port cache module index 40486
cache batch record rollback session response service metric 27004
update cache update audit patch pool port gauge user client port window 72731
record error record service socket agent stream timeout report value patch index handler 74226
module audit schema batch report window window timeout 50178
pool stream access session port client port status agent 14989
cache channel window service user metric channel report error counter 50661
retry patch service server query timeout c