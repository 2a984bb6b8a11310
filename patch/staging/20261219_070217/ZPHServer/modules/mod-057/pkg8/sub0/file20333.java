# file 20333 of ZPHServer
ost buffer report response batch value 20012
queue service status timeout field metric 61338
interval status module socket value debug service metric record status interval port 6119
handler handler error retry level patch thread counter server token warning audit gauge retry 48518
trace interval level rollback socket port timeout status query 36565
thread request patch error interval handler queue service level request interval rollback access 79254
query retry level table module interval commit status commit client user debug cache queue 37160
session audit interval token report clie