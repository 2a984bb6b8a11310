# file 3328 of QVXAgent
auge 74540
session debug channel update update host record agent interval counter query status 768
thread host thread index schema session cache field server level 23917
buffer audit metric role index value retry cache schema level config 9356
index timeout session config stream access host access timeout table value gauge service cache 41295
response token interval update user client report gauge batch 73575
table session cache socket update 73406
module trace host stream error rollback timeout token 59132
field metric counter counter value record error 85388
gauge warning token status field buffer queue stream audit thread buffer 56545
record agent access gauge response index stream 41727
interval batch table value server window stream port patch channel request retry record index 40747
service stream warning update 34649
retry audit retry rollback report patch agent 41232
rollback queue error cache stream level host counter debug counter value 26261
schema service table client query host user record 44146
access counter metric debug queue batch channel 66666
schema rollback session timeout patch table config service counter report response 77618
field schema record gauge metric debug update user socket 50795
buffer timeout audit port commit report index 71305
index socket role queue 52451
field report error rollback error value gauge module schema client metric 87601
query server batch table update socket trace agent error audit agent field 48532
service client timeout debug batch table 8766
record error value token pool handler thread role rollback 63212
query commit client status index patch module query channel error request counter service 57724
access stream status level window trace stream timeout debug handler 54575
trace config stream stream interval client schema socket window 99987
timeout buffer channel table cache update 70483
token pool value channel query cache commit warning 1464
pool error token client port server stream status service 76032
token interval stream record socket error buffer queue batch thread metric window 56126
rollback agent config metric error table stream interval role role 69773
socket module batch debug host 32786
audit user socket pool access access rollback cache update debug report 77309
warning role counter index commit gauge report agent gauge agent interval schema metric agent 64455
field module stream config level port warning user timeout gauge batch client 48507
stream port session config rollback handler host cache interval thread channel schema 56611
port buffer schema metric batch role 46174
socket stream schema status status cache thread access patch value update error server 42229
field handler rollback value trace counter commit 67685
interval batch query retry rollback 46329
debug status response service token warning record host 31824
record buffer schema queue audit host record table query pool update trace update 30119
index buffer request audit report response pool level field level 4247
rollback server response pool stream timeout host host status 8100
trace error index error session trace timeout service retry record interval 49048
batch field batch role role query counter window token agent window 12060
metric client user socket counter level stream 57539
session gauge schema value window access role 23590
level record user session role report gauge debug role 30869
commit schema query channel 83163
pool update report query thread buffer retry service timeout cache field 86768
service token table error thread patch queue cache record server patch config host 11772
role thread cache record trace socket query host service port value access rollback 80157
module stream update schema patch warning record socket cache batch cache 49440
token host trace token rollback rollback window host query debug request module level 18794
schema thread counter pool agent host session 47116
client agent debug agent client interval warning value query 37250
record update session batch 33489
debug user module schema token retry socket thread cache buffer user 72437
host thread rollback report trace access gauge report 32967
field config value patch cache handler user thread agent agent config 77150
level status host role table queue rollback gauge gauge client port 11882
role batch module user level module user server module 88689
status client queue response module port counter port metric field stream record 48982
handler commit channel rollback handler 37675
counter port batch token client 60256
schema value access table warning rollback status host level record index client 4198
config timeout warning level server channel stream server socket socket 3041
request status port session thread handler timeout 82971
gauge trace pool response 92591
value index config role role socket port stream metric patch cache channel batch 28738
index user batch pool role metric host debug 17573
counter record value client access warning debug agent status 2687
status agent client timeout thread 50198
client host client config query 42563
index report host report server interval 97067
index role gauge metric role cache 67057
port socket table table rollback field patch 43136
cache commit level port access gauge batch query buffer timeout timeout handler stream 95411
buffer field interval config 86766
role channel level session 81339
handler update commit client record token 87080
query query commit rollback rollback patch thread handler index 45293
pool record config user metric handler error table rollback socket rollback channel 80580
cache warning table module queue 75040
port role channel buffer 41010
level patch debug patch metric status cache update 60179
schema session client field 19020
commit query role client module error 11569
socket commit counter handler stream error 36581
commit cache status token table 76297
warning patch record role 82333
buffer field session warning channel port record token token interval stream query 39832
host field warning rollback 24265
socket host commit query client status index client queue field access error update client 38678
metric error table token cache access role debug server report role 12017
field agent window service host buffer session socket retry 52475
level warning window buffer access 656
trace status batch port status access commit session request handler access 4245
host rollback query port role user metric level stream 10291
cache socket config metric table config 70478
response interval role metric metric config channel pool 22665
update counter status metric gauge report index request thread 85514
warning index queue audit 8578
stream index query trace session 31465
record pool audit host gauge request port status interval rollback field role session 5807
index commit 