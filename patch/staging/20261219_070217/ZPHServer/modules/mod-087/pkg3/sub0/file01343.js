# file 1343 of ZPHServer
gent 84584
module field channel thread record queue cache record window request client client gauge 9013
request server port audit schema cache timeout response rollback port role level 28120
response table field batch 56066
client commit rollback record warning counter schema window report access channel session table 12599
channel role cache channel rollback debug window index user warning user queue user 17470
server audit pool thread error host socket 14550
response window batch pool 56676
query request commit config buffer commit stream report report 11511
field debug query retry server warning patch handler retry value 16519
field socket pool table trace handler value query client trace rollback port 77414
request buffer field window batch status timeout 56837
access record socket report index trace table server config config 5330
agent schema field queue 4790
record field metric queue user port status service 25332
role field pool interval interval thread table 30374
timeout cache stream client role buffer role client access table 74021
query table queue config rollback host trace thread table batch audit commit token 94870
response response client access audit value value session agent debug query thread counter 7067
query token cache warning handler service debug table server port 50403
counter warning index port schema 15484
value client gauge rollback query 84628
index record response field role window gauge status request client 81953
role gauge server debug role host queue warning token handler timeout port service error 69161
pool update error trace error window gauge retry stream window metric field commit level 20052
table counter record access window config role warning 55207
patch config thread client queue port value level schema service queue schema service 76197
retry warning level pool service batch stream record thread window index query retry 54200
retry server warning warning debug metric token channel error 58314
update retry window cache port channel update service 93250
error port service gauge status batch interval audit error patch module counter 2251
value thread socket agent retry user buffer report user error thread interval agent value 16695
report access queue interval pool trace client schema token config 51079
service report rollback metric rollback index interval service module 22055
commit access pool retry port metric stream role record counter 95585
index port batch response warning access queue response stream level 23025
channel field stream pool field report error 98490
status error thread agent table debug 26872
service report value request trace error pool window