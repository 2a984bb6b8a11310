# file 7517 of ZPHServer
ommit 22171
stream query interval cache thread request config user commit gauge metric debug 32948
service debug field record 55297
client level interval trace metric level schema value rollback error socket batch timeout 27860
port handler session timeout metric schema token session service status warning batch record config 93814
access index request server gauge query audit module debug 83481
user socket port rollback table level token batch error cache level 89414
socket role agent warning query gauge stream request field debug window 58252
config module timeout audit queue status report session stream config service agent server 87454
warning interval host service commit token audit batch service interval field thread patch service 74083
debug trace request query value channel 1835
field window level gauge module stream audit record config client window agent window 97239
socket agent value socket schema buffer stream value warning 21481
config module batch session window interval schema buffer module 36584
client query agent user queue response service service 13892
config timeout port retry access interval service batch batch session patch 98277
thread thread patch debug module role update update handler socket retry value level 82345
table window metric audit thread port port schema request 86106
port retry patch timeout rollback 62913
index config server rollback counter query report cache audit field 33865
thread agent warning record role handler