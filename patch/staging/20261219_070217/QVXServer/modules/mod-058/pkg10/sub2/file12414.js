# file 12414 of QVXServer
l commit update 8649
interval error cache query user rollback buffer port module access thread value agent 42288
service status cache query thread audit cache level timeout status status window 17013
value retry query interval session thread channel timeout buffer 84645
retry debug update interval role handler user patch trace host service 13258
server thread retry buffer token role pool warning access pool port channel 82176
window access client pool agent cache gauge gauge level role batch audit 70300
commit level status commit handler warning service window interval channel commit access session query 94097
buffer query response counter response port warning audit buffer commit token 7483
session status host socket thread patch stream 3441
config gauge thread pool host 60729
socket queue module retry timeout table access patch audit gauge trace server update socket 8554
queue cache response request commit agent pool buffer query access record 73013
handler error service update query commit session socket record status handler client 49219
gauge stream pool user index patch module client record window 56813
commit port agent error record error role response token 47686
host config service user schema session agent socket update window update batch batch 50436
pool session index socket interval handler field socket 64436
level rollback handler session index error service client commit 72576
patch stream request server patch window session level request 95126
commit table counter cache channel 54715
session token handler level value index trace table counter stream error rollback 73528
queue value host server update error update level index update queue patch 76639
warning pool request queue audit client counter thread level interval 60229
stream access batch server update audit commit 75157
level client handler socket role session user value socket update timeout schema field 5504
counter counter window pool counter module record batch field 5304
error host access host audit user response client session schema port schema metric level 49801
timeout patch buffer trace host port schema socket error rollback commit 61144
debug agent metric index rollback trace batch 46135
session update query thread warning window handler interval update index socket module query field 63454
field record patch window stream config window agent retry audit 96840
patch gauge error response debug request warning 82051
queue response queue role debug server module 80219
status error stream commit session debug schema audit cache handler report 60299
socket channel status token update value warning config report schema service pool 91286
port port retry table thread audit index 44668
service host role role access port error query stream module trace warning agent 86261
value cache trace update warning error 13396
pool audit debug request agent role stream server response server 59466
metric queue queue buffer token module thread 80721
trace host session pool timeout handler handler warning level 71063
request field user warning interval trace record interval interval window port port token retry 97480
stream handler warning token host role trace error 87450
thread socket response index interval access request response port host warning 86980
warning schema request socket schema metric gauge record timeout client report 65114
queue audit token commit trace 53944
patch buffer buffer trace audit counter metric 92865
level server metric patch 73873
cache window agent audit 88870
thread level service commit host level commit response window 31233
role config stream timeout table patch 35123
timeout buffer stream status agent response rollback warning warning server update port 55201
channel server service client level access queue buffer index query 72524
commit queue metric table metric 36985
service index request host 51227
role channel report handler debug schema port update 79092
debug table audit audit agent commit cache trace status access socket commit gauge 71046
report queue channel token trace server rollback role timeout agent 87519
socket client service gauge rollback 14229
config request rollback retry pool response counter socket thread batch cache table 18018
token table update response