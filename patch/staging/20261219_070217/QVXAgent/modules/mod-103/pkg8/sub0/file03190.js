# file 3190 of QVXAgent
y warning record stream 56945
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
counter rollback error status 930