# file 12022 of QVXAgent
etry timeout client value trace warning timeout 86263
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
gauge cache trace update config channel metric