# file 17237 of ZPHServer

agent trace counter buffer metric 3039
handler token record retry status interval stream timeout cache field handler value socket 57176
timeout handler warning host patch trace server channel handler 77607
update buffer metric status 35110
thread commit commit batch access update agent query thread 11936
counter error report agent token user agent error module buffer config index commit timeout 35084
client commit server retry token record 67064
retry role debug stream table field value queue commit client patch interval access 27223
user trace debug counter 83791
index module session commit config request update level trace buffer agent warning error 31313
window report handler timeout request timeout interval access channel level batch query port 62475
role trace level cache debug handler field 70304
session socket token field audit request thread 19011
timeout thread commit update level request status request config 83441
response schema interval response schema request interval request access role 76311
queue rollback response warning batch thread 53312
config retry token value metric 79532
request port timeout socket stream commit role host queue window 7547
client stream handler commit timeout socket session audit value 42589
stream role error schema index status value channel schema audit thread level 55145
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
field debug agent retry field agent