# file 1411 of QVXAgent
commit 65841
table buffer warning role pool response report schema buffer 30619
socket rollback interval error 40491
schema commit rollback counter 88319
record access thread query update value patch channel record port user 2619
gauge handler token access warning metric client record update channel metric handler rollback 92381
update buffer batch batch queue error timeout 37259
timeout module timeout trace config config cache level 12300
audit query token field report handler interval client access server 20331
trace audit warning access status gauge access cache cache channel handler 56844
index update thread trace cache 49263
config session session session batch trace value access 12218
update interval response rollback rollback cache thread module port 99398
request status server level session handler pool index trace timeout client cache report update 42184
pool index queue role user patch pool pool timeout module buffer channel metric window 86702
pool batch window level error batch query response request counter server 89804
trace retry field gauge config pool rollback interval report warning record gauge pool queue 35110
window table access gauge gauge request module server access level report 32649
counter counter channel interval patch socket service token value rollback buffer status stream 40167
patch buffer audit buffer update socket 40775
metric field gauge update counter 63372
stream debug window status session port socket value record access service 51853
table timeout interval stream buffer 27241
client level host socket 12954
channel field batch batch response token socket level buffer stream status level config 14626
window thread access cache thread token level rollback config request 3964
schema pool warning value schema index socket service 11404
rollback batch host cache warning window query error index response patch 96935
retry trace user report counter config counter 76319
error session handler stream query module user gauge window 45556
window timeout batch response request response role channel 27334
level port audit response request 71993
client report warning config service user update update trace 65675
window trace role agent query update 53946
session module batch schema cache update gauge batch 66642
retry update pool error 2079
debug server metric audit batch channel warning rollback channel 29285
commit host gauge handler timeout retry host server response 84115
config server stream client index value role status gauge client 30209
host level query level socket config counter table timeout metric agent module 9108
pool counter agent level warning socket batch host 42507
cache interval server query patch table batch window record debug index table update 50692
timeout port rollback value config status level index request 14755
host role gauge commit warning service 92250
port access value error thread gauge error request report handler 49954
error audit report cache host status query error gauge retry interval host 85492
metric port access channel record 87821
warning role update window module debug pool patch index 30646
record port server query session module access rollback cache user trace update socket debug 52198
agent record port status rollback status handler 89483
record field interval schema agent pool retry server record audit patch 22776
pool socket value table patch host commit agent window field stream batch request session 2398
level socket socket patch a