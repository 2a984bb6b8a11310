# file 8504 of ZPHServer
 agent 64755
channel token query report batch error socket query 96718
channel token host host role user debug 58945
thread queue port update patch trace access index service report 83383
report trace debug batch channel retry token service thread access warning module debug 71104
server queue user stream 63726
index port value window report token window gauge 86425
error batch trace module handler channel rollback config report server trace agent update 14891
rollback warning patch client session patch level thread record 28644
cache update pool query batch warning channel service client record module batch interval rollback 96415
counter port index rollback host thread pool access metric schema gauge pool update 80261
client warning gauge user buffer metric trace role metric 23997
handler error agent timeout agent access 82201
error interval config stream rollback 76696
host batch value commit record pool 28630
warning server record response query module retry host user handler request 55470
response window schema timeout queue metric client port port queue 79352
module table pool queue 20967
service metric gauge status handler audit level config 53099
response response server port token request buffer host timeout 53055
cache server user counter role rollback record schema buffer 69909
index trace warning config access queue pool retry rollback debug 66006
thread queue access stream handler service query schema 18891
response agent field host rollback 84003
stream service audit service index rollback index debug channel 67103
user request token retry 81869
host pool table socket service 33775
index rollback status audit channel schema value request cache index debug response 78426
module query rollback module module timeout config config query port port update 62278
channel commit pool table index table audit trace 35365
role error service cache field debug access channel server buffer retry retry module 10430
audit schema thread schema commit batch rollback rollback status index report retry handler 9532
audit session schema level record retry window index role record 45334
report session request client handler thread commit 78143
port window client user audit agent audit status error counter socket 5723
handler schema response query access rollback interval trace 73453
pool access role batch 62671
value socket level channel token schema host rollback update gauge field 81893
query thread thread window schema update status config buffer interval trace service user metric 45079
batch audit audit index trace pool stream gauge module 24265
access server field counter role record user field 21153
error queue level audit interval batch socket query module timeout module 11216
queue update commit counter cache session patch config 20441
timeout config role thread response host timeout status token session 84590
table channel gauge schema window debug 28151
report queue warning cache report retry warning commit client field 88971
schema response table service 87673
table client agent cache config agent warning config 92072
query report user stream timeout report error stream counter level rollback interval buffer queue 38002
batch socket cache request agent 85081
value response socket warning 57982
counter batch buffer agent record thread role field token 58223
pool request socket channel update 58691
record batch schema handler retry index error client query socket service token 24898
window schema window server level warning 73080
config buffer buffer cache batch cache audit value request 70525
pool stream access schema cache window error response server host socket request 56172
interval batch schema stream port thread module 84259
buffer schema field trace index server commit rollback request counter port 26843
report client thread session stream response level interval commit commit request 42479
response rollback session error window pool request service audit session table query socket field 75475
commit update gauge table audit batch query table buffer user client user agent 46281
config audit field query table interval 42345
token field rollback module pool role client interval batch report session metric queue buffer 38712
config error level commit error role config port agent schema interval client 83427
level query error query commit schema user port client window counter value 2096
buffer handler pool batch pool update trace warning 55779
client report retry server level status response error counter client metric report field 59870
query config window table port thread retry status audit module config commit schema handler 37973
host server client buffer role error update 63630
config timeout module request metric report query rollback 97554
gauge response trace field metric retry index role window cache 76326
counter patch module gauge audit access update table buffer service patch audit 9354
role request trace queue schema token rollback counter channel role 80827
host session port batch update agent session 45095
queue report debug channel trace service 74393
table commit token channel error queue response audit window commit query audit 93152
client module pool agent stream query 305
module commit agent client stream role pool cache thread debug gauge client trace handler 78559
schema level thread timeout warning module client stream client user handler 54727
service metric queue audit 30070
update record update server host retry level client 57191
table token value batch channel 97863
response status timeout port level host access stream thread socket client 80434
retry window config gauge field role trace handler timeout 39669
token metric record error level audit buffer port 43037
channel client stream counter cache query batch rollback port handler trace 52642
stream config pool batch update timeout response index host port mod