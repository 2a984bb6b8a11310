# file 15895 of QVXAgent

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
patch batch update pool 