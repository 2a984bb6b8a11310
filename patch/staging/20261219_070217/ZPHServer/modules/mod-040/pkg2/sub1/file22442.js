# file 22442 of ZPHServer
ck window error update 21383
agent record warning handler table value window table request interval 85583
audit retry rollback response token 67656
schema counter token error interval module error channel update status 17148
update level channel commit module 46004
port retry token audit query server channel user channel 26689
error socket record record trace debug thread audit debug error schema update 69565
report counter session cache queue buffer access 46541
host index response status 71608
channel session value cache commit 68798
error port value audit trace access record query 76011
service field service socket warning field 8252
update client warning gauge role level role 76008
error user error module error commit config access error cache server session 3143
patch token rollback config response 92973
service field socket record query service queue timeout error 1773
service host timeout role gauge 98900
timeout status index socket error patch socket socket stream session config 85943
schema socket trace module handler update 69909
record rollback queue pool schema session commit status service cache 82287
channel service level request audit error trace agent schema trace debug queue agent 46505
query port gauge record status query error table token 85974
warning role request index audit 97865
trace access pool report record record level handler 51382
stream access table response socket table interval config gauge 60215
rollback thread client session gauge stream debug 21114
index host access pool socket module server level queue service rollback counter retry 82523
status module client buffer agent schema agent interval warning access field 33702
port metric thread report status pool gauge server batch client thread role audit 69724
status retry counter port status patch debug rollback service handler interval service server 9137
server buffer module update report field query 26891
agent socket update socket cache 24202
field error host socket request level 67065
port port window report record port channel host query session session 53916
timeout status server rollback window response user warning access buffer 59653
retry queue client table patch debug audit level stream 76707
rollback counter trace trace table error 1251
queue socket warning module counter socket gauge metric retry host 32838
handler token cache thread access patch access commit 95366
session table error request role server gauge trace request window record rollback client 9902
thread level pool trace error level counter role retry token 47814
channel error trace service port debug retry interval rollback metric window client user 41167
audit handler module access record debug trace port debug access server rollback record 27043
error status stream agent error gauge trace buffer debug 14390
audit schema trace level index query metric queue interval report window 61406
session warning module interval pool queue config token status window interval report 65749
stream record warning channel window config client access timeout 34246
service interval config port interval counter agent access warning 86488
channel channel config counter value table token cache error agent warning 28375
update buffer pool report report session status batch metric access request request 79099
port record commit channel service field debug 49803
metric record update response thread 13790
port queue host queue commit patch host 56276
stream counter warning retry retry schema service counter 37684
agent socket service host client role query channel agent status patch 16846
thread commit index module module counter report level 78812
status service commit queue interval service 5747
timeout index service role level status 88148
agent queue thread trace 55192
client query report buffer index 83557
error request queue client audit buffer warning audit cache metric rollback interval 55432
stream role debug rollback update counter channel field role socket query 79145
debug debug port service 72131
window token counter query table agent debug patch debug 37730
debug gauge field module 65900
agent gauge error config value warning 85422
port token metric field thread gauge response cache interval window window access timeout 27698
access request agent record 25746
agent batch request response channel patch role session commit cache pool service token 54464
channel commit module cache 90797
schema audit socket audit response token query channel role queue field metric patch retry 81578
report service schema warning index schema 91731
session pool window warning user record audit retry 44632
audit host module value module cache socket query access request user config 48349
value status pool role socket retry level response trace warning metric 66241
thread pool timeout user thread config client value table index gauge server buffer handler 20044
config port access metric rollback token 38633
audit channel field counter commit 65841
table buffer warning role pool response report schema buffer 30619
socket rollback interval error 40491
schema commit rollback counter 88319
record access thread query update value patch channel record port user 2619
gauge handler token access warning metric client record update channel metric handler rollback 92381
update buffer batch batch queue error timeout 37259
timeout module timeout trace config config cache level 12300
audit query token field report handler interval client access server 20331
trace audit warning access status gauge access cache cache channel handler 56844
index update thread trace cache 49263
config session session session batch trace value access 12218
update interval response rollback rollback cache thread module port 99398
request status server level session handler pool index trace timeout client cache report update 42184
pool index queue role user patch pool pool timeout module buffer channel metric window 86702
pool batch window level error batch query response request counter server 89804
trace retry field gauge config pool rollback interval report warning record gauge pool queue 35110
window table access gauge gauge request module server access level report 32649
counter counter channel interval patch socket service token value rollback buffer status stream 40167
patch buffer audit buffer update socket 40775
metric field gauge update counter 63372
stream debug window status session port socket value record access service 51853
table timeout interval stream buffer 27241
client level host socket 12954
channel field batch batch response token socket level buffer stream status level config 14626
window thread access cache thread token level rollback config request 3964
schema pool warning value schema index socket service 11404
rollback batch host cache warning window query error index response patch 96935
retry trace user report counter config counter 76319
error session handler stream query module user gauge window 45556
window timeout batch response request response role channel 27334
level port audit response request 71993
client report warning config service user update update trace 65675
window trace role agent query update 53946
session module batch schema cache update gauge batch 66642
retry update pool error 2079
debug server metric audit batch channel warning rollback channel 29285
commit host gauge handler timeout retry host server response 84115
config server stream client index value role status gauge client 30209
host level query level socket config counter table timeout metric agent module 9108
pool counter agent level warning socket batch host 42507
cache interval server query patch table batch window record debug index table update 50692
timeout port rollback value config status level index request 14755
host role gauge commit warning service 92250
port access value error thread gauge error request report handler 49954
error audit report cache host status query error gauge retry interval host 85492
metric port access channel record 87821
warning role update window module debug pool patch index 30646
record port server query session module access rollback cache user trace update socket debug 52198
agent record port status rollback status handler 89483
record field interval schema agent pool retry server record audit patch 22776
pool socket value table patch host commit agent window field stream batch request session 2398
level socket socket patch audit metric retry pool audit 72846
thread field stream metric token config agent 79337
thread config config rollback config handler buffer query server update metric role batch error 84388
handler schema host retry query buffer window queue table cache 60825
query rollback session socket query query 42272
commit field client table buffer interval client stream field stream port thread handler token 93998
interval config audit commit server trace index counter patch 59425
audit batch user record module batch gauge patch warning record 43656
request queue agent debug session counter 20855
access host error user audit session token module patch table 42643
handler update host response 66222
gauge port audit config 52287
status role metric window patch record index 35634
buffer access server schema 64678
session field batch timeout window handler report service 9305
status warning cache thread port debug window table socket level request 44137
buffer access socket status interval patch value report queue window batch 3649
interval table record channel agent role index commit record thread debug level patch report 8003
audit session service queue value 99363
response schema patch handler update counter service trace cache stream thread port buffer 29196
interval client field