# file 13730 of ZPHServer
ce channel session 57526
field socket user commit config socket batch query 69090
role schema port interval batch index trace counter error client status gauge 96329
config field pool channel 64349
value gauge cache session record port metric commit rollback debug record timeout role rollback 83947
request record trace socket stream role audit interval response record server agent 94646
gauge status token queue field status module stream user queue request channel window 22252
access status user value trace port counter field audit 50688
schema request session commit report module user audit rollback 7746
user interval stream field handler socket server 26041
token commit audit role trace debug request port interval 27113
commit agent level debug field 77295
port access metric counter socket level request window metric timeout retry timeout queue server 76730
field rollback gauge handler field session service schema field schema field 17947
pool server queue agent commit port record config thread warning client window 66667
user pool channel status rollback client 94450
record server host update report warning rollback status status record window 15328
host client response patch batch client schema 45943
response handler record warning response commit warning channel request pool trace pool level 48696
report schema cache field token timeout 5624
update window session cache thread record session queue 88358
table error agent server response client role trace counter socket 85370
interval commit record warning stream buffer error pool 28849
role commit user field trace record trace commit update thread thread status 32860
value channel commit stream 89297
token config update session module schema update warning request 73334
response schema buffer config agent counter warning 75997
table session pool agent client host client 94117
trace value port handler batch service trace token 34019
access commit table server batch stream warning socket metric client trace 47880
level audit module commit thread status socket 47068
gauge window interval config commit buffer counter counter schema response client 4646
index port gauge debug 62302
config timeout counter user timeout patch cache timeout gauge port thread commit 50699
host rollback debug service metric response metric stream role status service module 16384
role field config level audit query timeout module interval level audit gauge 63475
handler gauge patch response response debug 12887
window agent value handler port warning buffer counter schema status level update commit server 71656
server retry window counter value module pool warning window debug 91231
metric session gauge debug session batch value index agent request status queue 92752
cache window queue debug interval warning window trace value interval agent metric module request 92101
host access request token warning report query level field stream debug session 60884
port level warning socket timeout 18389
value agent warning channel index port update interval warning trace access window 93369
socket retry patch queue session retry socket handler index interval user 24957
audit metric client session request client user value 37792
module debug commit gauge config gauge warning 90025
pool table user host module timeout interval response client trace access channel 97432
update query pool value module role buffer table server field stream 65142
window batch retry server counter request queue debug error 32531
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
status cache status host role counter config patch thread field value 28185
pool stream level schema request thread update value user interval metric level batch 24024
gauge channel rollback session field buffer handler gauge trace socket 12413
trace pool metric module table value report thread access field table 64114
rollback cache handler audit commit server port request table server value patch 20070
timeout channel channel warning buffer report patch stream service client value gauge 14207
query config token session field audit cache 44995
stream field request channel agent 29279
token level queue service handler 22582
host channel client audit error debug queue session index batch port 82348
role socket module handler patch user host timeout report 64229
window retry query level window socket queue thread 68386
stream audit port pool 27357
access user level retry query timeout thread port 4936
commit client index le