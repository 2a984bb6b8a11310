# file 20770 of QVXAgent
ric query index buffer server gauge metric session 70449
module channel query thread value commit 90348
pool query level query field agent user agent commit update channel 97045
host commit error cache window pool handler index role config 71799
record gauge timeout stream 20838
update debug access status role update warning service 42918
update channel config retry window level commit metric 98611
index counter level channel token buffer rollback agent record update role commit patch 45484
report cache session host config update value 20255
audit channel status response error socket agent index 75714
index session window service timeout request commit value record request index queue 73007
error response request audit 53749
request level trace thread host field cache port response port 94580
cache schema socket channel commit service retry status 35036
counter session token module gauge handler audit session debug rollback warning request queue token 21164
host patch stream schema host warning session access window update field buffer channel window 6955
request index trace metric channel debug 94785
access user retry schema trace service window interval table 12156
session counter table value schema session gauge module table metric 70030
trace metric access update response schema service server index trace value server server response 23468
value thread table module handler host query cache buffer error value 67566
gauge socket cache table trace timeout port debug 17493
level query retry cache queue 37633
patch error thread server error 91167
server level buffer counter pool warning index 38933
report table warning index value warning 80730
report server field buffer interval pool retry 2902
token stream queue config module thread error interval host session rollback session 93779
table service service agent response handler pool buffer update value cache record 16848
channel handler queue session patch table retry rollback request trace retry field client session 35244
batch batch level rollback error client pool role status 31035
client update report access request 23407
record audit client role error agent 84692
session agent audit socket patch thread query value buffer gauge level query 64754
request pool batch commit buffer value metric level pool batch batch debug 22989
token error gauge token server module trace trace index agent pool handler report user 83479
thread commit socket request timeout buffer update index handler query query patch level 7922
schema queue interval pool stream request socket socket 4945
pool port audit gauge access field interval session counter window retry user 77139
metric request status table value trace counter table 55685
field buffer socket queue value cache service error buffer warning stream patch 13437
query query batch user pool 85832
channel response trace metric schema error index client handler port status server session channel 50509
warning user config retry query value rollback patch 27790
cache cache role response port queue debug commit server 54824
retry timeout status host error audit request pool 16127
trace channel pool access warning counter rollback update gauge 79208
cache report trace handler pool pool debug 55550
audit status response gauge user 23407
batch level counter gauge 65981
index client index query module audit report host 33967
error buffer retry stream pool index socket config 57975
request cache token access record 38572
pool schema debug counter host trace error batch 28180
debug value rollback field thread token batch client client trace level session 17299
response trace module rollback report patch window batch buffer token level gauge patch trace 7532
session update window schema config retry trace cache pool pool debug warning update 66222
warning gauge level service server metric record channel commit level patch client session 68423
trace value audit field cache update handler 80928
access schema agent stream report index buffer channel socket schema 94879
retry field patch metric counter service report token response patch agent index timeout socket 25758
client warning interval stream cache queue handler patch warning retry 53892
window status debug interval server pool update response warning query module 92447
query server timeout rollback queue counter query report thread value debug index 41516
error module pool schema 46135
debug field status access 57066
debug handler retry window retry rollback handler response 17584
counter server response server field thread rollback queue buffer value server field retry request 37742
window stream window trace cache warning response query pool gauge role audit 15060
port request port socket patch rollback request index schema request patch value stream user 7626
audit interval buffer host access stream patch host role client port rollback status 16031
config field field handler config field schema request status retry counter response channel channel 94047
gauge error handler batch record role batch stream stream session thread status rollback client 25222
patch user window server batch buffer 58784
cache thread role client access timeout config cache service config trace retry retry record 22051
batch record token report commit trace timeout 73048
record report window batch server commit batch 98261
retry level role patch port queue warning 88741
field status server service 4424
metric rollback error agent client buffer 95020
level timeout table query queue batch metric response channel gauge 73192
user port handler window role agent role level service batch patch role patch config 48542
port trace handler buffer user gauge update patch request 35793
schema session commit user rollback channel token batch batch 8860
record index socket retry warning record stream 56945
stream commit handler level config window handler 51712
pool pool warning host update level timeout stream schema schema 89429
token session audit access agent 88275
field stream token debug report rollback gauge gauge 10908
user field counter timeout 30303
table warning index batch server session client gauge interval cache queue trace port 25157
pool interval level queue update 54264
timeout interval metric server stream level error thread patch 81258
gauge batch value update 24594
module index response error thread metric audit query role 22485
role access user status table queue queue port window index timeout table role 46086
service status schema patch service patch config field report service schema client session 39992
role index service client audit retry timeout client value trace warning timeout 86263
counter access field field token handler level 81841
debug table access buffer buffer patch stream request record server response port access warning 65680
debug module port session table buffer 48033
role timeout user commit trace value interval host metric channel report request queue schema 4947
port cache channel stream 89981
config query patch response interval timeout module access server level error stream 31789
rollback window queue thread gauge host request status query host status counter timeout 20513
metric patch table agent window metric trace channel buffer 12065
counter gauge buffer rollback 17999
debug user commit patch update service update cache queue warning 94370
service port batch response access cache update status 14042
timeout batch token port request ro