# file 12473 of ZPHServer
e access server 25821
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
user modu