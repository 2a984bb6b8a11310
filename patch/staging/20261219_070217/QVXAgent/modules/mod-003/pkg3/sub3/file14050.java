# file 14050 of QVXAgent
retry rollback thread table config 82389
retry commit user warning 21249
buffer port buffer trace record status retry pool 3826
user queue service handler status counter module request agent 58483
thread warning index buffer server audit socket audit stream 19362
batch user window server commit handler counter access timeout config 63884
table gauge module error rollback server request 22700
window field trace query patch update 63639
thread pool index patch counter gauge response handler retry buffer interval client 1152
commit request trace pool host metric access handler counter gauge update 56817
timeout thread table user token audit 42529
buffer audit server patch user 71290
port counter session thread channel session config queue 40946
value host role module request socket user 10080
stream query request channel host 67703
session access handler counter trace interval 92646
response socket role agent queue field channel session 54300
record counter value debug socket gauge audit trace cache counter gauge server error 27512
table debug rollback update 71749
timeout report gauge buffer status 91197
config status server index table socket thread window cache buffer session config index report 94936
level port request patch server thread warning value debug query access port window token 75175
service value role record handler user module record gauge record 80704
server patch update channel field 27198
batch host field error pool gauge response value level 63956
token agent handler batch channel rollback 75125
config cache status retry field error retry retry response 66322
client status cache pool record audit pool server warning batch rollback debug token 16310
token token port agent client interval service window 32106
trace user batch cache audit trace response table 77229
module server stream handler role rollback server response queue response field 54265
channel server retry module token buffer window counter interval service 60386
status debug debug stream level window counter report table cache rollback report 40541
rollback audit rollback error commit session level server trace metric retry channel record 7818
queue server service client interval trace access host socket host error report module 60557
retry gauge pool gauge retry module commit update commit 49151
interval update query metric stream cache host table update 95393
server client channel channel request response debug request schema 47355
service agent stream gauge server trace level 12091
client rollback counter queue port table debug buffer trace commit 1069
agent buffer session module buffer module socket query 44942
index session record query host stream server 61188
session response role retry token user stream request client request 6854
table handler query pool interval queue queue config socket level pool batch schema 35837
request level host response 70529
token interval commit index patch session trace port handler field index thread access 84783
batch counter queue config session timeout window debug buffer value agent user 41928
value commit host access client request role pool thread 31326
batch batch socket buffer value role status rollback patch level handler retry 14121
service host debug metric index agent client stream 55390
query session config cache retry response window 78607
buffer interval client patch audit metric client rollback query 88837
socket server patch retry handler batch server gauge field record 40658
handler table timeout response queue 6915
host stream access record buffer debug update interval handler channel update report 50566
pool batch timeout port value port debug value client stream service handler metric 46445
retry debug field server query patch batch client debug access error 86370
window table counter config user batch field warning socket 23679
error error retry error batch config host status audit retry client 33495
server report warning client batch rollback 77268
warning timeout stream trace query field window retry report window 62783
query client response update handler module buffer config agent config patch trace interval 9995
window interval request debug response channel request 25824
agent timeout buffer warning status stream channel port update cache cache 16734
channel counter queue gauge token host handler status level update access client 52949
socket update commit response metric query interval status schema stream retry retry counter window 91786
thread value service service 19138
window index schema port level interval interval 81569
user status request value gauge warning query thread 83572
report stream level buffer update thread 92732
stream status rollback server cache query interval session table window buffer 9948
channel queue record config schema warning config rollback window counter buffer user audit channel 79807
retry gauge role update trace 59637
record debug metric token request patch token 23994
rollback role agent update socket metric interval 66787
trace trace agent gauge trace stream config rollback service interval server stream index 86211
index stream metric role 40427
value queue gauge stream service audit update response value index 20508
host stream warning host value index metric status thread role thread trace timeout trace 41707
batch value audit trace port value field host audit user queue error update status 45093
service gauge error warning stream stream field host gauge debug 1768
debug module user module gauge request value handler status buffer socket value 16913
index module config session warning 65692
gauge access report agent buffer role queue audit interval retry patch trace 15404
socket response role level channel gauge report session trace gauge audit audit field 85625
queue counter trace module server port value request socket retry batch query 39851
socket handler module level port value 98821
schema interval query port stream 13144
level host channel debug rollback index audit role server channel error handler level error 70286
role error counter interval 9285
response client error cache client handler update service cache timeout 81264
gauge access config user client 92517
commit pool access patch buffer access queue channel metric socket role 19685
patch field request session thread cache socket debug window 69348
schema socket socket patch agent stream audit access 16122
agent channel index session 56751
socket record schema service field interval metric pool table 96042
request thread query role 292
trace table patch counter handler value record pool update batch server rollback 53220
schema warning request module 33887
warning window response session schema access schema thread cache status audit 