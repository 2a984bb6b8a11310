# file 3015 of QVXServer
r counter request queue debug error 32531
record response request token 16130
access query token audit handler counter level metric config commit 7780
level level query service interval response value 53534
window window table response agent 84288
server thread module host table window access 90760
gauge client cache session value index 40176
role level index channel error host counter error retry index response response 23630
thread trace gauge batch report record queue 77922
service request report access index role module user level thread interval audit schema 9168
rollback metric port agent session service 19168
thread channel audit gauge host queue cache audit token error host role buffer patch 15005
cache token audit patch schema 83983
metric value gauge report pool cache record service socket 55151
pool cache status query pool token 79728
field gauge commit handler table response rollback window pool record host 36451
service server agent request host agent patch request retry user pool queue table field 56556
report status rollback session agent record update service 33227
session audit query update record query thread port token commit gauge error 36387
rollback role buffer token commit field token gauge record window report response 51758
timeout gauge trace field 13206
query module port trace table index field queue warning schema config host retry debug 88770
update host retry port session response socket client user 79673
debug value response schema server server index field level gauge patch socket session role 27072
query batch access access client report 16160
query table metric response debug agent request field module agent status 52116
token window commit audit role timeout warning thread access window error pool trace 13408
timeout config audit client agent buffer retry module 86583
record field access access user error module server retry 38416
handler buffer update token 62146
client queue metric session rollback module access timeout debug module window handler 63418
rollback pool warning status index gauge value client index config server buffer 59649
window request patch access 3126
batch socket gauge window update report error server warning retry schema commit role 24596
handler token queue agent rollback channel token table window audit cache access user 26807
status cache status host r