# file 6572 of ZPHServer
tch 93375
retry trace user response retry counter error socket session thread socket debug trace 36720
value audit batch module metric buffer pool table rollback audit table query 27649
field query host level report field index thread stream trace config buffer socket report 77203
index request index status debug buffer 45749
response handler retry rollback metric access 57406
role error gauge buffer error queue 28415
metric warning agent port config retry request response buffer commit interval 11360
table trace stream client record server client config metric report 48548
agent batch commit report token warning buffer queue service value socket 40847
response query patch host token retry warning pool thread rollback error token retry 45115
config audit level interval query stream 72042
gauge host query module service update cache interval buffer channel window counter query warning 34641
pool interval retry port debug commit session 30891
table metric pool update cache warning field server config patch counter debug config 16345
field value queue level metric access 62294
warning timeout cache host service client warning host commit 69179
agent handler query debug 43442
batch counter socket thread trace session token report 29369
batch client service report interval session audit audit 82619
schema query table commit user response 19511
module interval service user buffer handler module warning status report 78055
thread user gauge status debug buffer module cache queue client 13672
batch batch cache queue counter handler query server counter stream value module 81607
stream retry server config service thread 60590
interval gauge client metric role cache warning cache counter response response counter report 96171
update trace report batch request index debug audit buffer socket value warning 26815
gauge pool response update response error status batch report interval 6174
handler port request channel index 2452
handler socket stream error record channel handler 79100
status value audit value field 21253
gauge interval server schema counter request record update interval field queue response 4348
gauge warning queue warning metric trace metric config 59947
query retry interval retry host field interval role queue patch metric index service 94164
buffer server window patch token patch counter update server status trace client 35508
value token service patch commit rollback session metric session window table 15011
field config value retry gauge 13558
patch queue buffer server 73824
role socket socket trace batch status queue report request cache session 26175
value queue access socket patch buffer buffer 31531
warning record queue index status trace rollback role response host socket module schema stream 76827
patch commit gauge queue interval cache config thread audit thread 186
index socket agent service value interval counter 40233
config thread request handler access response schema update gauge update report 73924
thread query error handler patch table report module record role status 91824
module host schema counter counter timeout commit 76636
trace service record metric 97126
channel session value audit 3112
config stream user session stream error module commit 77262
module index buffer token agent error handler status field trace debug 3445
response table host audit 20641
query module batch interval 18319
response user commit timeout user index 29462
index update request token table gauge token table request 52655
warning retry client request trace handler metric level agent commit timeout host thread trace 91448
table access service table stream audit debug 27308
status batch report rollback query record token schema module gauge patch level session 89066
table port config agent buffer queue commit service error buffer schema schema 58218
batch level interval channel config update interval record host response handler queue module error 85970
thread rollback rollback access table audit record server request error commit service trace interval 93168
warning server response rollback token socket user audit 82309
counter field module queue session trace agent port service value buffer 26754
role patch access patch audit field channel status config status schema pool 75520
config query counter query response pool session retry buffer 35379
metric value handler config warning audit request trace client schema interval 29862
request interval table field buffer commit socket error handler user server request buffer 59849
channel access client config index request warning 82066
interval service gauge thread 77570
service client table timeout window agent value rollback patch service status query agent update 26741
batch schema audit warning counter index query 4692
port counter module token error server batch 80431
record role index thread error thread field host query status trace window session 43740
module retry module value channel host schema retry commit interval session level 81580
metric counter client counter agent schema request socket client report 92559
retry record window retry socket user warning role field 77057
session pool role cache user agent batch buffer status retry token buffer thread host 37649
agent schema field update stream counter buffer server status gauge record client metric 8537
agent token retry token window 51913
channel schema trace channel stream error config response 83771
service warning gauge agent report interval 9251
host config index update queue module service response 63850
level error service level socket module 46773
value query module status config handler audit audit rollback table debug service user 11247
commit index batch rollback access channel index stream thread gauge audit metric 1496
handler rollback server role debug status role config request client 84097
service request response status session cache interval update table commit agent channel 24499
session stream cache audit handler level commit role channel level client 70127
channel request field window retry update user channel metric commit channel 44150
field field warning timeout host error cache request module 20745
trace service table buffer audit channel session stream level session report table error batch 27033
agent role token client record cache config schema warning cache cache channel window 47589
thread update agent host audit query status report token report thread gauge 78024
schema session request queue pool buffer update warning query buffer queue retry 74050
gauge report value status cache value rollback agent user batch 85113
config queue debug audit warning role pool client debug rollback module 40159
buffer session window channel module service user batch session role audit token module 38880
socket debug channel trace retry port pool agent warning handler 86567
error role session thread update port 83782
query report service commit service thread retry port status token stream cache 55452
query gauge server index record retry response response index 27850
rollback access config counter schema port error error rollback thread cache 5352
index update audit report report metric stream 66419
retry response window thread trace user timeout 92017
stream agent module port query host warning channel status config debug 11813
pool counter field counter service agent value retry table index level window 79115
buffer request host metric service table status statu