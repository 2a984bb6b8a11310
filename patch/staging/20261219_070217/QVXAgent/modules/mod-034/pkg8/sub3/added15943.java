# file 15943 of QVXAgent
udit user batch 64261
host interval rollback level server queue field 35304
pool metric table queue gauge field session patch batch record request pool record table 42306
window gauge query debug access table debug token 97641
window index trace user session socket token access report schema report pool rollback 33966
rollback socket config request port buffer gauge response 51432
port handler index report record timeout field 85081
retry access module record response level queue host retry role agent client 94872
trace port warning schema channel host field patch client queue 54697
pool retry channel token window stream trace module metric socket index response error 2744
session agent window metric queue session query schema buffer 71346
agent cache batch host batch rollback role level client response service access 2972
timeout timeout metric host trace index buffer update debug 91207
schema record thread field module report 12102
report channel session debug role channel report response 39330
interval window warning status query 73566
field cache debug table 94740
interval report commit port cache warning channel rollback request thread pool 18819
cache stream config trace socket error channel commit agent table debug 40990
module rollback role level module metric counter client counter retry server session handler 60857
cache buffer value metric service retry 17251
pool report agent update config port token cache client 37714
metric client level timeout counter interval buffer thread pool value request table 97283
thread session role table 83713
module interval stream report gauge timeout batch socket request 54608
stream retry record trace client gauge status thread module 25602
queue schema user status 50435
window user level table agent 35498
module field record user commit index window handler response level 13513
interval batch value counter level handler gauge 83895
module handler trace timeout commit 27120
interval field report cha