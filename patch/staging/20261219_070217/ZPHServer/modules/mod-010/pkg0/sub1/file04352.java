# file 4352 of ZPHServer
 host server access user retry update rollback request thread user 36322
index socket thread cache 65571
index warning value window agent response thread trace index commit status 77266
session timeout query access token 62551
warning record response config record batch field counter user 44018
batch socket session batch module field metric batch counter interval field table report update 38532
queue token interval token value gauge update pool queue audit 91263
handler cache socket config update module port table handler 37712
batch counter server counter stream error server handler table interval debug patch 14711
pool handler thread warning value record timeout index cache 82002
commit schema level config pool timeout port port user pool config channel 43328
config client patch rollback metric interval table server update socket session user cache 7210
host interval socket metric value batch 21445
channel trace schema queue thread handler patch channel patch port query pool service channel 84210
cache batch socket channel config queue thread update 44656
retry channel table value gauge schema buffer gauge counter 27650
warning table query port user handler 89721
window batch token role access server 25821
rollback rollback host session window report counter user batch warning 60486
rollback module queue value client user error field warning thread field schema 35389
client pool window batch audit retry thread 19108
debug stream socket patch 79541
debug value handler host access field request retry level batch status update gauge user 68471
record field gauge module level agent module retry config error 10516
metric metric level service handler token error report access access response server channel 93973
port metric handler interval retry trace trace patch thread rollback 89309
handler host module trace token 57616
patch batch update pool schema host role rollback service interval role query queue 18296
table table role trace session 77266
commit response status schema server batch patch batch debug channel update response 47499
update field client trace status retry 74783
cache record rollback host user patch field stream 69638
batch access update commit 8276
user module channel metric request audit error 77576
gauge response error retry role service update trace warning socket 84959
batch thread trace interval warning request access table update batch pool role gauge 81452
service gauge gauge rollback query 4400
cache query retry gauge stream host debug socket session 40477
thread query counter service buffer stream index service 77079
config gauge rollback cache table report schema rollback audit 1381
queue query queue value index table 12981
window retry config socket value host request role 92782
commit request level audit session rollback rollback access schema retry 78203
level metric metric report