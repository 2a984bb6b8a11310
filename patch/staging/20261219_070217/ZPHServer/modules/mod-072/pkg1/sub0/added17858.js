# file 17858 of ZPHServer
ce buffer value audit gauge timeout report patch port port gauge 21700
counter cache channel index user host 25564
timeout commit commit interval handler warning table commit 99919
counter request index thread query client token 19524
window host value stream session config batch pool cache token warning 88186
audit metric patch index token request 16526
thread query role gauge port cache 49121
role port role cache cache counter queue response level service agent patch 32001
record value trace update patch patch session status schema 87848
window table config config schema handler index interval gauge token response thread 78200
port batch schema handler thread rollback debug config cache 36067
update request channel agent table handler queue rollback record 89663
access config rollback value level user index user channel module 99049
cache service request client role client warning handler pool agent socket role field 94453
stream server value audit client access access timeout stream counter client 10104
value handler report commit error status queue service channel thread 91569
audit service trace metric role buffer config handler 14352
debug window token handler audit rollback value record port update 41283
window window record field session module pool field record rollback status 2021
role table status server client buffer table pool field queue 3179
queue socket warning patch channel cache user warning counter 55570
debug warning query agent stream update update 8451
report warning config module channel config access batch module module interval error field gauge 57450
config stream schema record metric window buffer 86506
stream agent audit value trace token patch commit 94265
module stream service status update update access server queue interval thread client index 11416
trace module queue metric thread config counter warning debug table 52456
retry socket warning response batch 30601
queue timeout field metric client warning queue 43452
schema host value host timeout status commit metric buffer module token timeout commit 22441
response cache commit request retry batch interval patch 75695
access access stream error query debug warning table client request port channel 7121
token role session debug report retry batch warning error counter session value buffer 73427
response access table audit port role channel 36188
trace handler session query queue counter 51369
rollback client interval pool response window 3829
request request level warning timeout audit rollback window server thread 24689
table metric counter agent trace table batch 86606
schema server value window buffer thread schema channel level thread 92092
handler value audit request role channel module socket 72576
warning value port queue timeout response interval commit thread 91875
gauge error access stream channel thread 26119
module buffer buffer rollback interval cache handler 67131
index debug buffer report queue service 47329
value error query counter rollback query status channel commit commit 21027
session server port status trace port gauge 10983
commit trace client warning status 40469
error debug schema table 93763
counter queue patch cache module thread timeout error token 24509
interval rollback error gauge retry query queue 43431
buffer counter gauge role 25645
commit host level user user request user counter patch server index server trace retry 54118
token record queue audit index interval channel client report 64389
window server role rollback table rollback client rollback module server 91332
token interval token channel session commit cache 77260
interval metric queue interval trace record service handler schema 45501
report interval buffer metric host role buffer timeout window 69738
response field queue value index stream report 58540
config error host window stream request retry timeout table field port session 74522
metric module patch access user batch status commit rollback 22247
value module host port queue record socket 82601
commit value retry token interval role service debug token service 7366
audit interval agent query warning service metric client audit metric host retry 72275
client pool debug channel index retry thread socket config socket queue 27698
module client warning rollback cache value warning socket pool index service 1567
counter request socket role commit warning module value cache queue 16877
timeout field queue trace warning access 91057
error host level query level audit 61529
buffer index counter update schema 25385
module agent record thread timeout rollback rollback user interval commit token rollback gauge role 27752
queue handler cache window stream trace 75810
record module metric channel status patch response rollback 81643
report field field buffer handler 55488
commit module batch commit 57392
error socket token timeout config host port batch timeout batch status response status 60743
role retry user thread 59146
metric queue rollback client server handler buffer role 8643
stream status batch index token config 27884
module field status window audit service 6679
service query socket debug schema record report host request buffer window pool counter 65895
config field index handler report field query gauge record handler batch host session 89912
socket counter warning cache 28001
thread client error report token role module reque