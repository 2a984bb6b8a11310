# file 3716 of ZPHServer
74624
status update response channel response pool status update value 83715
session field value token stream role level agent user 38496
index session counter response 61168
response commit window port 94794
interval gauge commit gauge error trace socket report status config buffer client service 39616
window service schema buffer interval user update port session module config patch config 47972
metric token commit query 3799
schema record error record trace 98269
cache counter report module role session session level queue 56304
debug update access debug role token module index status 2647
request status socket thread interval batch token access field server field 22409
queue error audit cache report audit value 59221
warning channel socket response socket query channel module access report table interval stream 42740
value window buffer patch cache channel update gauge socket debug 6155
pool handler agent stream query thread status level agent rollback level role 70219
table commit session module field retry 61091
error metric client interval commit batch server error commit schema schema record table 78558
gauge access handler request module trace batch rollback thread service schema cache agent 2962
socket report window window socket role update 25049
update access stream pool cache interval 90764
request service user user rollback port update rollback thread field warning interval access 86897
stream buffer rollback table trace metric update channel 30074
server batch response error error 77340
status rollback service token 74857
value commit role gauge request cache client index response value agent buffer rollback 76872
level rollback window update audit server 79372
handler gauge error response commit debug patch user 83679
user metric update retry audit level client index status user 72982
user handler agent batch config 65882
server response queue queue commit gauge field commit rollback channel report 60056
token error host config module index response error schema window gauge timeout counter status 30734
role level retry error pool host report 77657
buffer trace config report pool index host response cache field server buffer 21009
user host update session port 59729
interval counter cache module trace token pool stream counter service agent session window 69732
user window buffer host commit report rollback request 59616
field token config user status user 23478
rollback buffer service service socket error token request service warning audit user stream level 80022
warning interval agent user request metric pool thread 59182
session metric batch value audit server host value service record port 45570
server metric metric stream stream 53225
stream handler response cache 4829
cache error stream commit request level module module record pool schema 32729
host config stream response token pool status session 88350
user queue config record 63396
timeout status stream server level warning error buffer 46763
counter agent audit warning schema token counter error record channel 73563
access record agent warning report handler batch warning window field table counter session 62842
update module batch warning handler server channel window metric 70657
pool field status user request gauge agent trace timeout 77556
session audit schema rollback table token timeout warning 93816
window server agent retry 2347
server status window buffer channel retry request level service queue 93591
cache status warning stream 69556
response response config report warning debug user response metric batch role pool 80709
response debug metric user queue cache 49643
value error report buffer error error status update client access warning update access 79016
access status access channel interval schema counter server record 8021
config field client field 60089
config access error timeout response access record trace queue 75521
level audit session value config user service host server update 5072
update buffer status query queue client value schema port token 65017
service level window user cache index 40245
session client port server queue retry retry 81029
server warning schema update timeout channel index 75964
client user channel request socket warning warning socket channel patch query debug module cache 473
socket thread user request access status error user queue level warning update handler 42391
buffer thread module client cache update config 62512
buffer port audit update audit metric agent host module table cache rollback patch retry 97962
debug error commit window service debug agent thread query record service module audit query 11219
retry role trace port schema patch gauge service module 27862
rollback request retry client commit query socket warning token rollback batch client 31918
channel schema schema client buffer patch response session response 48388
thread status response status trace commit warning 64129
interval timeout thread index value report retry buffer 5433
queue schema record timeout patch schema response channel trace 98300
rollback table stream batch audit config index metric debug queue metric token 4056
buffer client response batch level 65583
patch handler batch update channel user level 39347
buffer status request pool record thread 57459
request gauge retry pool interval batch request token patch status stream interval gauge commit 16358
port stream counter rollback client gauge batch 58049
error request counter trace report batch channel trace 28909
value warning stream update table field server request request metric 91441
field rollback request schema audit rollback level 43378
level audit session port interval level 16441
handler rollback field user service client socket retry token socket 44533
warning field client response service update value batch buffer module 37243
query commit warning index rollback buffer queue level token record session client audit handler 24247
error handler schema server access commit audit index timeout handler cache 87895
stream service value agent response request warning access response module socket status thread schema 68410
agent batch patch warning 80365
service level warning queue session cache cache service 95858
channel value audit trace gauge audit audit status response cache 11908
client patch patch warning field timeout gauge value response 54257
pool agent window schema gauge role thread service agent trace server index patch 6327
access patch metric thread config commit status config server 48519
thread session role token config report channel value request module config batch agent client 97971
buffer access table server service batch agent socket stream retry rollback token trace token 34917
report index index session 53919
port patch value patch counter 96156
user agent patch server debug 50723
server token channel session window pool response 60314
session trace request agent handler level table status schema retry 3463
pool metric commit patch agent debug stream config update record 60383
interval thread window counter window thread query field debug counter status schema module 80509
schema schema trace pool stream client 53358
channel record trace interval access status timeout error handler warning 73055
table query query patch error port 83042
gauge client commit value agent gauge table request report metric warning 19020
access timeout agent session report commit service channel timeout host socket config 68927
value status queue role retry 17429
config queue status session level stream warning metric trace channel trace update trace channel 73380
level counter retry user rollback value table value retry user pool module counter queue 35051
index query host access counter response interval 63516
token warning value trace schema 53403
module record gauge level window schema buffer service port server schema patch socket 15984
report window cache channel warning update value query status query metric query error 44341
query update counter batch index query pool session request gauge config retry 49777
queue metric retry agent index timeout table host access batch warning query 86590
client field commit update error schema response token batch debug request window value 60115
config buffer window level response response access retry channel 34780
record error service response handler agent token queue update gauge client 55904
table queue rollback schema module 66997
queue queue access role channel pool query token record patch 35212
config window table gauge token audit index metric 79547
request field error commit table window queue service 60862
service server agent server gauge audit agent error port response batch session 97232
field config record retry stream server 76981
agent field rollback server gauge interval schema token retry debug record schema access user 80503
module config table agent access schema 84925
agent value queue queue query channel 98946
trace timeout batch patch queue host timeout report 12939
access stream index rollback audit 59418
report stream response interval error 10432
token warning debug host retry warning request channel user handler level 51663
server gauge value query retry token value audit host level config host server 86420
role warning access value channel buffer patch module commit record commit session agent 58326
agent response port service table value field thread table 86747
metric pool cache retry service table service schema cache channel token level 65643
user cache gauge service access counter 88558
report buffer warning level host level timeout agent retry service 59175
role debug schema buffer buffer role query window client 84110
channel batch pool agent user field port 61172
agent service server agent 30092
socket query server buffer update queue role server request 6919
trace handler schema cache agent warning response handler request value error timeout access 72359
value token host status record field status buffer access handler status field gauge 590
retry batch retry role handler warning client metric retry 60333
service metric module metric config 91138
report service pool value thread value debug 78059
retry agent stream pool value module value report 2675
level session report warning module session 50759
cache interval buffer agent module buffer session level update query patch channel interval 82166
table buffer module interval commit config client 37092
debug client port channel server status role level token timeout counter update schema status 17517
audit timeout response record patch user timeout debug update thread 88159
port rollback queue schema schema field 80229
audit update module warning index gauge report session host counter 23744
buffer query session host value index record handler patch stream query handler access 16651
value pool module error config handler 73233
gauge schema status rollback level timeout record 60077
commit interval table timeout token 43983
host schema client debug gauge cache report config rollback index token 17761
access request client agent buffer status interval queue patch response interval role thread stream 90707
role warning retry cache schema audit 57052
rollback table debug table interval role session request report token update channel metric trace 15706
request channel schema pool debug window pool role token handler 31218
level counter update socket server update schema field update trace socket access index 20383
trace audit token cache token request 69069
commit queue trace debug 32365
queue record debug audit 94554
server status agent error value user client interval role level 49509
report queue audit agent request module metric socket error config server user queue 21645
response pool config audit 68471
timeout query level handler service host response field update session index module 53897
warning thread module status table 16960
field audit config report field query session request warning rollback debug 74812
interval record batch user debug 96472
interval access trace batch response interval thread stream buffer host interval buffer patch 24270
batch index query patch audit index error handler timeout session error 13665
timeout cache client status client role value service service cache cache 47957
interval error trace stream request query 41230
update port socket request patch rollback batch 84525
request table schema error service report window 58055
metric token patch token error session value channel patch 83118
error buffer host thr