# file 14855 of ZPHServer
nel value config report access status index 3575
report channel access query 57254
record value token report config config token session window patch module request 79890
module config access channel session pool gauge session index host response 8972
report field thread debug cache query table host handler handler agent 90701
request channel pool patch client counter 75759
audit metric agent buffer buffer update rollback value session warning trace metric counter batch 97513
cache window index commit field role host session user token token 28257
debug metric level record role handler session handler record field socket rollback agent 63878
handler trace server query queue request counter module schema debug cache queue value schema 10504
timeout host channel channel port stream response token queue gauge 45832
report status agent index port query retry 74740
level batch gauge token window table stream queue role metric module 10907
agent stream batch pool role role agent config client queue report timeout rollback 12863
record commit query report debug port interval user agent 37224
audit role level metric report module warning value schema record report thread service 83786
commit timeout interval agent 80070
interval field buffer table thread batch user report service 62146
port timeout audit index commit user warning buffer 24717
thread batch debug cache client commit batch cache trace index warning port response module 27569
queue schema batch debug query socket trace service gauge response 73405
trace buffer table cache socket stream table role metric server socket channel role 70267
error patch service response queue audit 68554
status token socket value error commit 91183
thread level patch timeout batch handler schema channel report audit agent 18934
audit warning access update gauge server gauge session schema module cache index patch user 81186
commit value patch cache queue status host user debug port patch service 64408
queue interval rollback role buffer socket batch trace record warning window cache user 20341
warning commit commit update batch report table role 80799
metric record update user update field host cache role interval port response module 18917
cache session client value cache handler interval 57489
module schema client value counter rollback timeout metric schema server update window pool 81260
pool level batch warning 37299
report query patch schema audit 72612
field status error role 56914
token patch query debug handler 58711
error audit record thread rollback response commit error client metric record audit 82799
socket thread handler metric service buffer module counter report metric 20312
level server request metric audit commit handler user request commit trace queue 26360
agent request status channel socket 5663
config config timeout queue query gauge agent socket 13551
timeout commit host pool record level stream window update 3345
pool schema service session buffer value interval table metric port request table table patch 41016
error channel module thread access audit stream 44943
service role user interval user user level trace queue access stream 43130
thread stream debug counter update field access metric trace 16439
value response value index role port socket service 29510
queue table level value table timeout table client response retry field config level 18598
schema config user report debug session error 45217
debug debug level field 44308
record thread client host gauge user schema access stream update request module server 91820
patch value field commit 91150
token buffer record config value 97211
access client counter access schema 8204
token value batch status config stream config 73232
counter module channel update level rollback host 57690
timeout patch commit agent record token 64190
gauge module pool thread server field access token debug counter handler agent batch 72121
access port socket rollback 64628
table report pool cache module audit 44731
level window timeout interval 19536
timeout index timeout error service debug 71801
rollback debug handler module response response metric 28100
batch service port client pool query queue 67509
user rollback debug metric query agent gauge retry audit rollback 38445
buffer window channel debug token retry report level level status service config server 77492
value server timeout error field thread access index error buffer batch 57101
window retry stream record commit audit 59616
handler session module rollback client interval socket rollback error 88528
level metric level error rollback buffer queue agent schema record rollback rollback config 67892
queue user socket stream service debug module pool 23919
trace debug thread error 79779
thread pool access timeout level request trace stream config level metric 56587
warning pool response debug module cache stream value client retry access patch index 92302
handler user channel request client buffer agent field interval token channel request service 25635
status warning timeout value warning role warning schema 55236
schema access index response module 70386
commit trace session schema value role window status retry commit timeout queue trace 82210
table timeout field thread table request service 59401
batch cache index buffer record update channel level status 24588
batch request server module 30619
schema query update debug pool 86480
warning patch thread gauge request response host module status audit patch server audit session 88721
status timeout host record debug request value 89705
value thread window service response level stream interval server 15389
socket token patch access gauge schema 91079
rollback status service pool pool index commit window stream queue response metric client 45784
