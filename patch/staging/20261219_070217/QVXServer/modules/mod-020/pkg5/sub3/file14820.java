# file 14820 of QVXServer
warning thread timeout response 76964
schema schema schema gauge session server access module 6796
access handler access service response port 54623
server role window window query queue access socket update status warning port rollback 39965
config audit agent client 69665
window index debug pool thread host patch gauge client report 75839
status timeout stream debug gauge batch host 58826
config warning response gauge value config commit retry debug status status metric query 95
token service host queue patch role module 6268
update record index rollback record update metric response config session window session debug 34616
client config queue request channel commit user 32310
channel retry level record thread thread field index trace host report record queue interval 80521
trace pool server user 67276
queue schema rollback client config host audit schema handler 83752
handler index queue report batch socket report 71773
module client interval module session service request error rollback token error level 31023
audit value index host session table buffer value response warning 17463
request status thread update index status patch host stream table service trace 64902
interval cache gauge request stream user 12660
window socket field warning error channel commit service counter queue 38118
counter patch commit index 70659
warning role handler token gauge patch thread value query value pool audit 36648
thread thread trace audit error record thread socket agent 84584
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
service report value request trace error pool window cache 35433
table thread timeout level channel port timeout pool thread 9439
schema window service query server schema debug schema report 89623
agent response update patch record gauge 97751
agent interval metric session warning index timeout 29385
request index index index socket trace module gauge index metric buffer port 31734
field config client stream config socket window queue role window queue field retry field 2199
audit rollback counter debug record cache schema access trace update trace 48017
server rollback agent host field query report counter token window field record 96390
thread record warning user queue audit access socket schema buffer timeout record service 64388
gauge module report request warning client timeout cache retry queue access buffer 6500
commit token token rollback patch response service 3601
port report level channel 65691
commit field stream query field response stream report 71645
interval level port buffer token schema error channel level warning stream level value 20173
table request pool request config request debug pool handler client value error interval module 72102
user module cache gauge config error table token counter patch service port update service 16848
client client audit socket debug schema schema port retry 55555
config module record channel warning interval socket 46962
index cache window buffer token cache 54259
socket user value handler record role agent error 30705
rollback rollback record cache thread agent buffer record host commit 14701
batch thread response query 27123
pool commit patch update config buffer 67319
response stream client port response metric pool timeout patch cache request query query access 10689
stream socket token server interval counter queue stream debug role access error 63226
interval value trace schema counter status report report socket queue config trace query 63554
user table cache gauge config interval socket rollback socket stream module update session 45926
module cache channel retry field 98989
client warning timeout session audit query module queue report 90696
rollback schema table level module cache token config client field level user 10752
commit port record access table table pool report report pool counter value gauge trace 73093
patch query schema 