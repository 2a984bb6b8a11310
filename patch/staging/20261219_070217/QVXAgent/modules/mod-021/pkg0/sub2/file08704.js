# file 8704 of QVXAgent
lue level 17586
gauge warning batch handler update port socket status queue config 63265
commit rollback status report interval access channel debug token server stream host patch table 26822
timeout metric report channel interval patch warning value schema service 81949
session debug gauge request cache socket stream 1067
channel token socket buffer batch commit service channel window channel metric patch 47144
channel token access batch commit window cache config 85403
stream table report field table index 4224
update agent client metric batch 29528
timeout audit port user query commit field commit config buffer service module status 57844
update server report response debug retry update socket report update batch queue 79496
buffer trace user access agent queue 20425
access port schema batch session config config access queue thread service 64871
response handler report session window record audit port host schema gauge 48406
query cache metric thread access handler pool cache patch metric module port host role 10898
access thread query interval update queue window 82106
rollback queue session update stream counter level agent service token buffer queue debug 56965
access level window schema status timeout status server request 71165
window handler level query rollback trace debug role 74447
request token handler response queue queue trace trace counter interval 20795
service config agent handler response metric index session status response timeout retry trace field 57196
batch query value stream service response record cache thread field cache index 60739
query debug server module request access handler gauge trace pool 2288
patch status response index patch host trace client handler token user warning 22580
debug field channel request agent schema channel level commit host token 60722
response role debug host request 89957
client debug commit retry commit metric batch retry config level queue counter interval service 34049
error module level report counter query counter 63272
status patch buffer client timeout module 86967
counter port gauge batch update patch pool index 20328
port commit audit rollback host retry port update response batch 56898
handler host window level client debug gauge commit retry error 60514
channel commit record level gauge user user timeout index 1912
trace rollback client patch client host index thread window patch buffer 69648
interval field debug counter buffe