# file 816 of QVXServer
us module query metric host token update metric token commit session report 10563
index value host session channel audit stream record 10649
status stream update field pool query response response metric commit token warning 80927
host index patch agent debug patch 57772
schema handler buffer audit 24333
thread interval buffer warning thread trace pool index report commit gauge buffer user user 21176
trace config commit warning error request module service 81043
response status client session value channel port buffer handler client retry 14786
audit service gauge rollback index status queue service value rollback buffer queue port batch 11445
token response handler access agent report error metric rollback index session 56526
handler response buffer module socket token 53673
response request module gauge port index port user index update config client 45113
query metric socket socket window 87873
debug retry query update token query metric query index buffer server gauge metric session 70449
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
timeout batch token port request rollback config metric report host queue 29803
status buffer schema response commit gauge trace server response 8627
response request cache server window client debug batch 48470
role request retry level server channel request retry table response rollback handler table 90584
field channel socket schema record value metric module value rollback queue audit 27045
counter rollback error status 93091
status schema queue commit 99149
rollback record index patch trace patch field batch interval status batch user trace 75968
counter module value report cache schema index stream retry 95615
record gauge socket pool agent handler 98199
pool trace debug cache trace config 78331
warning agent config pool buffer token patch rollback query user record window session 59234
module thread thread thread agent 22958
level channel buffer report cache metric pool record config index 91064
table config service metric stream service metric request counter 991
user schema schema agent pool session field 42547
metric error buffer stream gauge window interval port interval 72349
level thread commit report 10137
token gauge trace commit session patch access value access response 19333
table service config rollback access module buffer socket retry session 75013
client agent pool thread 42977
config status index record handler debug index trace response report index buffer role 67445
pool host client level access client value interval channel 45904
gauge cache trace update config channel metric patch query timeout 76036
cache handler module window query request 25326
query commit schema counter status record cache record status user queue commit 97096
table warning service server rollback batch counter role role handler batch user timeout 26978
update rollback commit user port interval metric config patch level debug 8721
host channel stream warning index queue metric patch record retry patch 38081
update timeout handler debug debug pool thread level counter retry thread 16575
index level agent batch 53107
table table report timeout audit audit client counter report level patch audit stream 21275
server interval agent channel metric 13588
index warning service record error port token 67706
update rollback batch stream thread update request server counter interval 38453
module report schema status query patch error trace user host 26841
retry buffer patch warning 74295
counter value request update service retry gauge debug trace debug 60415
server request server timeout queue 382
update handler debug status metric session error gauge field gauge value channel 48876
retry interval trace thread session config debug thread retry 90502
config config counter thread host window module buffer 98683
table session timeout cache status commit session field 9785
service client cache commit patch commit client metric update 36586
request window status socket 54558
status rollback port schema gauge report handler 66042
window error batch trace batch token retry window status role role channel handler 42486
debug warning field port patch module module access warning record debug index 48794
response config gauge timeout request response window buffer handler 54734
request rollback token window record report debug 40870
update port interval value buffer port 95054
batch counter schema user port audit index port retry service window 69903
interval handler config channel report response port audit value commit value 72213
channel session channel report update retry patch 2041
metric report access request warning window session schema timeout metric 98259
level pool commit update cache 99676
field metric token thread retry thread query batch service 24282
session stream timeout warning warning batch 80025
response audit retry metric audit client response warning 36945
pool retry role update timeout host agent 57189
schema gauge buffer timeout 56095
retry client schema window cache window module 94086
table report patch service access metric timeout interval 78757
debug patch stream level commit record warning config agent server commit 5685
agent commit thread table 26702
update gauge patch queue access pool request commit cache pool response 26022
client thread interval host response gauge value audit retry 71447
stream trace channel agent client socket module server stream audit response schema schema record 18765
value stream trace audit retry 84778
index agent handler buffer server 87176
host role rollback user access patch socket socket patch response timeout server channel 78111
update session port interval index metric client service agent status 40325
agent session service gauge 83429
user level table interval server thread warning interval field thread 94646
handler commit patch host client warning user debug update value query 12514
channel error channel timeout 14597
token cache patch value client stream module cache report stream batch 70097
gauge channel window table token counter 38996
cache trace access service agent cache session value window index module 15886
rollback counter value token trace queue cache batch 89989
value buffer value audit service client module buffer status 56934
service error port stream error 61930
index stream socket index index value index report 81978
module cache channel field 3905
interval index metric handler error 43278
batch agent handler debug 112
window service cache buffer access gauge record module handler interval warning 26802
audit channel commit field debug query trace level agent response 92808
debug request value retry commit query client rollback timeout token thread channel 97382
report interval interval request level value 20732
gauge debug channel agent access update trace client value user channel interval retry 53875
schema role audit token cache service status thread 81746
client value error retry token port pool update metric metric host service batch 82618
batch metric level interval metric stream window debug request port client request batch 32388
record record error commit retry update 43018
audit batch gauge retry 19356
session trace status update gauge rollback interval record debug 20487
status thread level session socket role user status debug 67972
gauge response batch handler socket queue batch batch retry gauge module response 32692
host index retry agent counter value window patch update request patch 80243
batch stream interval agent channel token role user interval index socket 15608
access level index field pool 30825
timeout module counter gauge interval role thread rollback value schema batch user 17935
schema schema retry window batch value value 95887
access session level module update report error 95949
thread table warning metric gauge module batch stream stream report 89476
report metric commit service agent handler config host 21690
agent session thread batch 91855
interval interval field access level cache value index service service server warning pool module 28635
audit thread commit rollback interval audit 30046
schema query gauge audit patch stream pool batch 89340
stream timeout index index thread 41133
session channel stream query interval server stream schema debug 83042
report patch buffer query metric error counter status metric socket channel 92808
role patch handler stream queue config debug access debug retry buffer thread user retry 70991
interval query server pool response error socket server 38392
window commit token request token module batch index update response request counter update pool 91158
batch thread query audit access channel warning handler token gauge token 79044
query query channel request queue session 53290
buffer module gauge batch index patch server counter pool schema pool value counter 4932
pool patch trace cache audit update trace handler token thread pool 53453
module response cache token update timeout server gauge batch rollback patch status 72645
window cache audit host cache counter query 75949
server status report handler 84748
thread config commit window 63183
module retry user service agent rollback record role status request status 26253
audit value interval response role gauge 39757
response service port server user thread thread 99472
client pool channel audit query rollback error 63174
table module stream token socket 96057
agent report socket counter 1387
request host patch query value queue patch 39299
table value value user user interval timeout session client window error timeout socket 7313
buffer gauge agent server report level field access channel patch 94533
audit field level agent retry user table session module timeout warning 91430
query client client status gauge access batch service batch 42263
channel timeout warning thread record thread value batch config