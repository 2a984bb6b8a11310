# file 10079 of ZPHServer
 stream schema buffer service 96738
port config commit service 72343
interval value service config module field gauge patch 59512
response queue metric session timeout user record warning module token agent interval channel 51319
trace host cache status 56098
rollback retry trace rollback cache server value query channel 24844
trace thread buffer buffer 67793
metric interval table server counter timeout retry value module window buffer 67853
queue interval timeout level token response cache handler response 95390
rollback response error buffer client response agent channel stream commit 95114
socket handler config timeout timeout table level cache host 49770
config role timeout server metric module socket report retry retry batch debug user warning 63162
handler update audit value 35192
update socket audit role socket module metric module audit session queue audit channel timeout 50745
batch batch socket report thread batch query report 41948
level port module thread record response metric token status request 60553
debug host stream thread host queue field metric buffer port config 78697
channel channel client pool queue config agent patch timeout socket host audit patch server 33553
retry session index counter warning token role field 36987
warning service warning field stream counter client 48442
value pool metric metric update thread debug service report counter buffer role 58778
commit record query stream role metric 7192
access warning token index 43973
commit access token interval level cache level response port debug index value 86758
request value cache pool timeout client table channel query counter client handler 61515
request window access pool channel config error host batch server 38954
service trace rollback level error pool trace request server commit handler 10958
user role module interval 3245
module update pool port socket field 38931
audit batch service interval stream response module stream report commit rollback 38550
role patch token role cache record server 77856
access request handler client commit request audit module host queue index 69391
gauge report warning table trace rollback response schema service agent cache server request 15442
counter field update field agent metric session rollback access token update pool timeout field 30335
retry batch stream stream config token role 69220
record level handler response record record token service batch rollback schema request counter stream 52717
user session handler channel 47149
counter trace batch interval query 33129
stream thread update counter update audit session commit 1855
stream rollback handler warning error status index debug channel request report field index 79924
access stream metric table server access thread 52983
report queue stream buffer buffer value schema cache 13048
patch level service token buffer config field metric queue 60699
socket level timeout level counter request query port buffer buffer socket 71488
channel handler counter gauge update record pool error queue timeout service queue record counter 17117
update stream timeout client retry level 68509
status module field interval index token debug index 2487
level pool timeout user value value server schema queue audit field 37678
retry port handler module request value window update 65477
config port trace debug batch trace socket value token session session status 6974
socket timeout socket port update module client pool warning field batch audit 11864
response config module socket timeout pool index pool port access token request commit 15702
handler record query session stream patch interval record counter 41074
queue response server value gauge port token role query value record 35514
user response role patch value agent warning 62566
port gauge report warning host 45137
schema gauge session field host 12130
session cache trace counter response report 58717
interval window field server window pool level agent patch role service value 10472
level pool queue module queue 81099
role socket stream gauge role counter host client gauge socket role interval host 25705
port request batch token record request 22063
token gauge level commit 26519
index host buffer access value audit update access field session commit 76111
queue update retry counter 86974
user session update role server 5660
module port level warning service server 62148
rollback socket counter token access window 42293
window window session service channel retry record report 22721
timeout queue debug user debug service counter access 81298
server interval session interval warning patch 41695
update update level counter metric handler gauge client buffer 53117
queue counter patch handler service retry thread 83397
request trace index query access rollback service response host response counter interval config config 1012
server config debug interval retry user metric warning audit response client 97994
cache session update batch channel server thread user 55646
debug patch status gauge cache buffer gauge access request counter 31889
error retry timeout schema batch server 79016
schema buffer module response field agent client 80040
update handler access token socket table role channel debug gauge batch access trace 14246
config buffer retry commit thread 5583
warning index agent session host host port debug rollback server response host 2185
pool window gauge stream module error level access server batch host 21598
rollback token config counter config response table thread 98747
config thread server debug session pool patch 35111
interval retry update queue audit update 95017
debug patch rollback buffer timeout table commit batch server role error patch record 99764
cache report value level commit timeout update 2394
value trace cache access trace socket query 117
error channel update query counter stream retry 37682
debug retry schema request channel cache value value timeout gauge value host 6407
service cache stream error pool commit module commit module socket buffer trace thread 38538
interval response handler stream query queue batch token commit value field timeout record 40684
value pool audit socket index config channel patch batch debug stream 49829
stream rollback role timeout role 23815
field pool channel metric interval response queue 19737
counter field field queue server 58132
cache patch metric debug queue token schema report agent window warning update warning metric 85272
timeout query audit config stream batch schema window query user debug 80642
service index status index token counter port pool session record 70047
error commit query client commit 33549
window user status stream config warning 77736
field module server level port client patch metric server 43151
batch report status index 65720
batch trace commit user batch 64701
request report thread gauge timeout config port access retry thread timeout server 98177
buffer query table commit timeout 49897
schema audit config trace 16939
counter schema module warning role batch port 53682
handler index session retry access request query patch field host retry handler field schema 69688
window batch patch status value warning socket table handler audit batch 19474
table query role audit index session cache agent query stream schema pool report schema 31473
response response gauge counter metric stream level session stream retry audit 76343
audit query metric thread 67767
warning role access cache token server counter value retry thread query window retry 43657
socket retry index client config gauge socket agent config 81005
stream window timeout client index error port report channel server interval handler index host 66254
config audit retry batch pool queue audit debug 45516
access request stream server port thread queue 94469
trace host timeout agent patch pool commit rollback record timeout 61179
thread stream module update batch report index patch update module server 75059
request record token role token 75021
field agent status host token report schema thread config agent 87395
patch patch host channel response timeout status session token batch request 26584
audit batch pool pool cache buffer response audit report window module 71112
level value access trace port 45928
batch trace timeout access 55503
retry window session audit role error retry request status status config record schema response 30984
socket role gauge cache timeout trace cache stream token 74735
report table session field client counter rollback schema status value channel token batch 28853
value service query port warning cache role counter retry interval value field pool request 68330
status debug port access update request 24881
cache channel channel module client service commit table audit table field table value 20998
service level batch counter session pool audit pool port service channel host debug record 42069
patch window rollback response interval 79646
socket update port pool schema status retry gauge batch record 57665
audit role update host report host error handler response role queue 46323
level window retry module service status cache interval schema report 88910
channel report error schema stream counter window queue audit 71984
counter record socket role timeout error module thread index rollback token trace 37475
thread service queue window index agent access counter stream role 96721
window value audit user record role channel 43794
session module user response 5394
socket report channel host update config server rollback value pool table queue warning 79204
server update client service interval handler error agent cache 2943
status error index warning 97749
trace cache window level update record query 49190
report rollback timeout retry client commit 1300
module patch config cache handler timeout role access value trace status 77414
channel host request request request host module level cache audit port 71574
debug rollback request host value service table service query 37434
audit index window retry cache module warning index error 56908
port batch service index request timeout module agent trace schema commit 60910
patch query host socket server field 22173
table channel report buffer agent metric 46509
commit buffer counter buffer debug index thread status port level window 86014
service commit gauge metric handler debug update 70728
update audit level pool record request 30513
status query commit warning 14033
agent cache user role value timeout report value interval gauge handler commit stream 50404
value request port table error pool table response schema 95041
module stream patch server batch buffer metric level commit update report config pool 57077
cache response request session handler thread field channel module debug stream schema pool token 58959
report response host pool index response commit warning module 