# file 19572 of QVXServer
tatus retry counter response channel channel 94047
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
cache trace a