# file 16339 of QVXAgent
rvice host queue patch role module 6268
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
patch config thread client queue port val