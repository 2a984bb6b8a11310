# file 12250 of QVXAgent
hema 39455
server trace debug access role config report user port error stream record 33383
host schema rollback module module buffer counter channel field timeout 81258
error update stream module value socket record report rollback update commit timeout user client 56893
retry role record window record request response query token token 94781
server update value commit handler role 93295
audit channel handler table trace stream service stream error 15690
request interval value pool metric counter query timeout service 48808
field warning schema report record host 8515
channel gauge host patch response debug role 20165
rollback timeout interval agent status user record 7011
socket status commit socket update module buffer trace update window host 90964
gauge agent handler field batch 2999
response response module report counter 1465
level status session update index user trace debug level trace port cache schema 2520
trace service retry agent response port batch table socket gauge counter 25081
field session gauge error thread retry host error token debug value status schema 11205
service rollback commit rollback patch agent field window commit metric retry socket 98312
commit debug cache client thread status window cache socket warning channel buffer 67096
gauge port update error handler access batch token 87252
cache access debug session token metric role value counter status role timeout index server 39867
retry window table patch rollback index retry 44429
pool level timeout module table timeout patch client buffer buffer role 49983
config pool trace commit commit audit update role cache handler handler 55644
update host level channel warning metric buffer commit report service role error 15389
field service thread token debug thread agent token patch update debug 1086
buffer debug service role rollback retry request debug 19405
rollback cache error query pool field audit socket value metric gauge service timeout 61026
client user index pool request handler record channel value timeout error token timeout host 94775
schema record status stream level batch 92149
module response index commit 47125
field field service commit status level patch channel retry thread warning status audit commit 48421
status role record warning debug index response 9987
commit thread server rollback batch port window 50582
service rollback retry host counter agent interval query audit module 53392
commit metric interval pool agent request 68783
value counter table session 30956
client status schema interval record batch thread trace agent batch access 84601
level host audit request token request handler queue access error cache host table 5447
socket query warning host token channel 45815
retry window report host commit 88398
stream client session request 8213
request update index session table table batch config module session host agent 83132
agent timeout commit queue update field report status error role 42775
batch index client trace patch index client level schema error rollback gauge stream thread 90622
user client index cache level audit value server commit role 60240
port access config retry buffer window response token error 50844
gauge user thread service queue index error batch batch pool 98591
cache port debug retry 35063
record handler debug agent patch audit level 13113
access window config level response 14677
session warning window pool channel agent window retry thread server 80070
value value stream response status config user level audit warning role access 43609
port batch window session module value buffer service schema 49224
agent warning audit stream record interval 614
queue status error host token request role request buffer client audit handler audit 19870
error server request role server rollback service metric session client 81638
report status handler service 57304
pool audit channel timeout audit 74863
gauge module request record trace gauge session 93407
request schema level value error warning commit cache 73235
role status window host session status host table debug token access user level 78730
query session value buffer cache handler timeout table audit pool host 26376
port session index config interval warning host audit status client window host 57094
value metric handler agent stream counter level timeout rollback rollback warning 51378
rollback error retry query status warning user rollback response session record 15139
field token handler value thread role service rollback table pool host agent gauge 92806
user request host port role schema metric gauge 75790
status client field debug stream server request audit module session client cache request config 61238
interval role config stream response queue handler server error retry batch 58947
socket patch role cache metric queue field level handler interval channel pool 72264
user record record agent config value index handler stream patch error host status 63689
error agent handler port commit token trace 10967
status update patch report counter patch 36530
token audit module agent warning gauge 64753
counter gauge warning client 65143
server token response access report queue user status buffer error status counter update debug 53786
query value socket thread buffer gauge 3746
user request debug module buffer audit server cache metric port gauge window 70994
socket buffer counter token queue stream socket handler record handler service metric status 97598
buffer schema batch retry pool 16081
retry report user status socket index value queue record table client timeout 62532
access response port warning index role 59458
error commit trace client channel counter module host config queue timeout module 54530
pool audit counter warning server pool table 42171
agent buffer warning request stream record retry server trace trace buffer user interval trace 95278
handler field stream access server 40527
counter schema service index metric 55053
socket response batch module debug request gauge 55789
schema trace agent trace batch socket report host schema response record channel window 16902
report update service error warning index audit module session table handler gauge commit 61523
table field rollback report user 53468
buffer window batch token trace stream field host 98645
role cache index response 83182
retry token status audit cache window level token counter record retry debug 880
debug commit config buffer window 21987
response retry commit field service response warning cache rollback port record 85408
index response field handler batch value token table pool host agent counter 73335
warning warning field index counter channel retry report retry request 35131
metric warning user server timeout client audit 26345
audit cache channel access report query debug error metric warning warning metric 20257
host channel commit port service queue 8941
access host thread buffer queue table client timeout session level status config status 64288
user update channel error index session session timeout stream response query access record schema 74106
value table value index buffer batch user access window 17211
report server interval field channel session cache cache index counter status 76234
record interval handler config token audit agent retry handler trace warning debug thread counter 75604
patch module index counter debug session retry host commit 26248
trace port update config token socket field token interval stream agent channel 57465
status pool handler server trace timeout queue 24602
level port value response role window patch update buffer debug metric level 25721
patch role audit socket cache patch level session batch channel session cache window 45755
window batch rollback queue patch warning response agent interval timeout queue batch retry service 48979
role stream value request channel port audit agent handler status commit access server 2699
interval host socket field counter schema status retry agent 71154
counter user rollback batch session counter field batch query trace token warning field 13362
buffer counter trace server interval window handler stream module field audit stream timeout 8166
window server update role level config l