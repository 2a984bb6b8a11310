# file 3112 of QVXAgent
t 74863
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
record interval handler config token audit agent retry handler trace warning debug thread counter 7