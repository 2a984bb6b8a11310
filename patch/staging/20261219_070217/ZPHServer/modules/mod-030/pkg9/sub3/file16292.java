# file 16292 of ZPHServer
ace query query interval request response cache counter socket 72866
config patch service query buffer 26851
module report trace retry client 27927
user patch service handler cache handler 51769
server host host batch level retry rollback retry agent update error service token value 26471
cache schema value interval buffer rollback access 95224
thread level port module update warning level table update metric gauge schema 10999
channel module table update window request window stream handler config handler 14390
config schema table debug stream 28358
access session update query socket query thread retry index 24129
counter counter cache buffer stream value 35605
user update commit commit interval 29251
level client value server level patch 36843
update batch record debug field client socket 45824
error rollback field audit cache user batch schema schema session 338
index interval error host config 62331
client query timeout patch metric thread patch audit port server access channel host level 65816
debug role status stream audit debug service batch module port access user 99952
schema socket index counter trace batch host port handler retry 66537
metric handler port record pool warning 95249
client thread metric trace queue role channel batch record interval channel warning socket 77852
query retry timeout debug update batch 52975
query trace table schema patch 43326
window buffer schema channel update session trace table pool role stream warning update 31219
request status stream window batch socket batch handler trace 61893
channel access buffer retry warning table role channel 86447
patch agent timeout counter cache metric gauge socket metric token 87994
gauge record handler retry handler record service 86364
token window thread index batch 54248
pool gauge level query buffer agent report agent table handler 16100
cache module buffer warning retry 27687
client session level status audit access buffer counter status error response report socket gauge 34652
thread query patch gauge handler value error rollback response record commit 31284
update gauge module report 35177
request buffer service record socket commit config query debug warning update module 66697
metric handler server value counter stream 43426
request module trace buffer gauge handler 34305
token buffer host field socket stream module thread error 55772
warning socket report stream client batch error timeout 65578
audit socket query table socket channel client table request report patch 8026
pool gauge token window update gauge pool service value gauge channel audit 97387
patch port patch buffer pool config stream warning token retry cache 97367
batch rollback stream table thread client handler rollback module request session 38101
commit update report schema update gauge schema record 22130
client access retry table queue patch gauge service service token rollback 66409
client socket port stream value gauge window level cache 90124
stream patch thread commit handler 5276
request record table host response port trace 18222
request pool module report pool 63690
error agent debug channel queue retry stream retry port 25180
trace request queue metric patch access request metric timeout window record config agent update 77001
metric timeout error counter status value field access agent record rollback handler pool status 38957
audit socket pool commit 72429
service access batch channel user queue warning metric channel record error 24046
schema channel port agent handler metric gauge queue debug timeout buffer record 58143
field report commit warning config audit user port socket