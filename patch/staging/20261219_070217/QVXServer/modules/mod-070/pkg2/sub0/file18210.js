# file 18210 of QVXServer
ole error schema index status value channel schema audit thread level 55145
report pool user client session session timeout batch agent thread patch role pool 47664
audit commit patch response field 7818
commit audit role session access role port table error user channel cache stream counter 20081
buffer field counter client queue session channel value trace counter patch index trace 47342
client counter rollback pool report interval 62153
stream update agent role response 92428
trace session debug config report level 8382
counter level index gauge response report value value agent request 16084
commit error socket commit token stream channel server 953
error schema index metric report level request 96860
debug server config window port user update client pool config channel config channel audit 58634
pool commit user socket index 87746
gauge host status table agent socket access handler metric 97654
server patch queue report user 71969
buffer report rollback gauge cache rollback audit request timeout session buffer timeout 25276
batch response thread trace value retry record counter status response counter config handler interval 5839
session thread schema client query metric metric user rollback service agent 79160
table timeout error cache socket field cache table queue audit field thread cache access 4794
token debug response response commit table schema field value 22541
buffer index module gauge retry metric 36844
handler channel trace value access level report session schema buffer schema socket role session 52474
server request port request port commit record client status warning retry 29140
table error access retry client timeout interval session port token config batch metric table 96505
access config config query window 98832
batch error window port port 66450
metric rollback error service timeout 7096
table interval update interval 87011
patch report user session 11579
token status warning handler query role queue port 36869
port retry gauge patch gauge socket query retry level 87484
error buffer trace update field rollback session index counter trace access token 64714
metric request channel batch user buffer debug stream config port query rollback buffer 17398
user index request server 41908
update trace stream index thread config field config agent agent 30027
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
query rollback client update counter pool ret