# file 1909 of QVXAgent
ession port socket value record access service 51853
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
host level query 