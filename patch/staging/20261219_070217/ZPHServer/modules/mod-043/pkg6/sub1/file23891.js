# file 23891 of ZPHServer
53
queue interval timeout level token response cache handler response 95390
rollback response error buffer client response agent channel stream commit 95114
socket handler config timeout timeout table level cache host 49770
config role timeout server metric module socket report retry retry batch debug user warning 63162
handler update audit value 35192
update socket audit role socket module metric module audit session queue audit channel timeout 50745
batch batch socket report thread batch query report 41948
level port module thread record response metric token status request 60553
debug host stream thread host queue field metric buffer port config 78697
channel channel client pool queue config agent patch timeout socket host audit patch server 33553
retry session index counter warning token role field 36987
warning service warning field stream counter client 48442
value pool metric metric update thread debug service report counter buffer role 58778
commit record query stream role metric 7192
access warning token index 43973
commit access token interval level cache level response port debug index value 86758
request value cache pool timeout client table channel query counter client handler 61515
request window access pool channel config error host batch server 38954
service trace rollback level error pool trace request server commit handler 10958
user role module interval 3245
module update pool port socket field 38931
audit batch service interval stream response module stream report commit rollback 38550
role patch token role cache record server 77856
access request handler client commit request audit module host queue index 69391
gauge report warning table trace rollback response schema service agent cache server request 15442
counter field update field agent metric session rollback access token update pool timeout field 30335
retry batch stream stream config token role 69220
record level handler response record record token service batch rollback schema request counter stream 52717
user session handler channel 47149
counter trace batch interval query 33129
stream thread update counter update audit session commit 1855
stream rollback handler warning error status index debug channel request report field index 79924
access stream metric table server access thread 52983
report queue stream buffer buffer value schema cache 13048
patch level service token buffer config field metr