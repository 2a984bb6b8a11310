# file 17058 of QVXServer
 patch retry 25743
client pool update query level schema socket handler record queue pool 81983
server timeout rollback channel error 94119
channel user query port handler module value 45468
pool metric field access record token 68108
session index record update update window interval pool table query audit batch record user 59253
cache host counter field schema gauge metric table status commit 48921
field update table batch port report patch thread window warning schema cache 72941
interval role channel request cache field table table agent retry cache warning schema 90337
level buffer metric client pool port audit debug window agent field 29158
access record user config request pool buffer port level update commit 90913
client commit response queue 31400
error channel trace report 26846
port agent counter batch access level user 91956
host table buffer field report 98551
handler access config stream 29179
response status status thread service role 98901
debug response socket role metric user value request debug token retry cache service 98213
retry field counter access query query queue retry record retry request client report 31986
commit timeout role gauge trace module level 9876
port debug access batch server host query 51852
patch port error patch host stream query role session retry socket queue level status 29521
token service batch record stream status response counter role host level trace handler 16916
host level client timeout 76560
service token client request 22813
schema socket client warning 24436
audit debug batch level cache gauge thread 88507
response channel trace window session host 27380
handler report session query 59924
gauge cache port update config update role channel 6597
level ac