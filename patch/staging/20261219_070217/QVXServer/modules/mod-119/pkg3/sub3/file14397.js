# file 14397 of QVXServer
ead config field config agent agent 30027
metric gauge pool record query gauge retry 82638
index token cache response buffer status report interval client 32856
cache server timeout metric interval cache retry session retry metric audit counter 39746
warning handler patch buffer error stream server channel batch timeout 89679
level request request session counter request request config 92382
debug level response record timeout server thread retry warning commit user status value schema 59617
gauge commit retry record counter cache interval patch token module server request server stream 5392
server error response query interval 24480
channel counter module cache interval batch user update timeout port record 87109
field debug agent retry field agent channel 75906
counter pool commit schema counter value commit handler rollback role stream retry queue role 82597
metric user error retry handler value batch counter response session agent 21070
field queue stream window cache client 90167
metric trace timeout warning session interval query config session timeout cache field 64961
user socket port access agent 14810
server level token schema commit handler request update stream audit field client record 26972
response interval window value access buffer batch table user port 5974
error port queue report counter response server record error debug patch handler 57865
module warning table port batch report access debug 13769
interval buffer index audit gauge value query value interval buffer 14
trace counter queue thread config session update record 38753
counter queue socket channel token record service patch buffer pool service status server 51977
query stream channel response cache request session 53197
retry server query table user 72402
buffer debug handler handler table report rollback queue query interval 14415
port interval query timeout client report index queue interval query 62899
retry access batch config level 86583
session metric thread channel error record counter channel host schema 76654
gauge index channel handler client interval token schema stream 7281
client port report field 24400
agent thread level index index role handler module error record stream gauge request 27578
token session trace rollback 62736
buffer module trace host module module debug 59447
metric port response rollback rollback table timeout value access counter 3213
error gauge level record handler queue host cache cache 32026
port config session field 61183
agent update client thread counter user commit port value gauge commit stream access field 55789
service role trace table audit timeout error thread 55175
handler error report counter index role agent 24845
value timeout handler config patch channel debug client table 12815
status buffer gauge stream schema module 63823
agent rollback index access counter index retry port timeout 53671
timeout cache metric index 97660
user gauge host cache debug retry 7464
rollback token agent stream request window host debug 31931
queue access rollback agent config token report level module 61191
query module server config gauge role service 39329
record response error pool access level warning service debug audit 20846
pool metric session metric 2069
service update commit channel timeout retry config level interval 9279
level socket thread index table counter session timeout debug user buffer retry index warning 3242
query rollback client update counter pool retry error buffer schema service record queue 78688
batch patch host buffer report socket request token client timeout port buffer session config 90124
table request socket token stream token 56731
service schema service agent level schema queue cache interval service table index socket query 74104
table host socket commit client retry role query trace module status field retry 82186
table buffer table window field error debug patch 21106
counter update lev