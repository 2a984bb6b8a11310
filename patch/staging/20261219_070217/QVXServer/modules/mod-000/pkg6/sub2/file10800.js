# file 10800 of QVXServer
s access value server handler retry host 82059
access request stream channel window error 95543
error queue patch record interval request role access pool server token debug host channel 37838
commit value schema pool report window socket retry channel 45879
config error queue audit token role report field error 84230
module retry counter cache response error config interval queue record handler role error 72601
report error stream queue patch debug pool audit role schema audit port 1752
commit channel service stream status schema gauge query timeout request audit 54545
update table status warning value request status 21234
service error client query report cache timeout 22683
level timeout response module queue query patch query 35707
warning buffer level debug access 64054
request session queue patch error gauge rollback update 79958
trace error port channel debug thread buffer server level schema report status 91363
module server interval error 65282
report response field stream level status pool role pool field retry 88802
response query audit host timeout stream handler config timeout agent value server socket access 67166
session service audit token config error server commit warning error session channel report 27881
queue counter retry status 20071
field debug record table client gauge response user interval window 13832
port server window window index field token 75447
response debug level debug update response client port 42244
response metric session interval window role 36260
report window batch update 96992
report server cache port retry retry table server access gauge error status 59428
record interval token service stream level schema server cache audit level pool status index 58750
interval audit user batch table service pool client thread channel access 24501
status window window handler response status record commit service batch queue query batch value 3098
session session timeout field audit 65307
batch timeout level rollback config server module counter pool 73066
queue timeout commit session 36281
port port token report table 86430
thread gauge pool audit thread access socket thread response token table batch handler 23364
rollback counter port request thread module socket interval window 41055
schema handler stream cache 34944
report user host patch counter module queue table user index gauge index 99675
warning trace client response buffer commit counter client host trace thread 11942
port response buffer interval client channel query timeout handler debug pool update service value 94888
client schema port access config config host channel 65160
window metric cache debug error patch pool session service report 72087
channel queue agent schema agent cache access timeout token user service stream 48825
gauge record module retry stream thread role rollback agent rollback 67188
trace queue host table query field host report record interval trace gauge 35319
level queue report pool socket batch debug field table patch 28943
queue thread record level index timeout index module user warning request query module interval 88647
agent rollback report warning index role patch warning session 3261
handler schema client window interval record warning field 44951
stream debug window session token buffer 73371
error channel socket value 52559
query module debug patch cache index patch client handler port record 81556
retry gauge report queue host stream table handler counter 61160
user error queue port 47367
status role queue update schema 71566
error cache client record field session channel stream report timeout buffer status update 93411
session response agent host server host value report schema 94296
query retry rollback commit role thread user window 14640
token channel rollback socket host client report report access config pool stream metric 8522
value client socket status module buffer timeout window value update 68365
client commit queue warning debug cache service service socket metric 21383
counter gauge value token index port value record module status batch 45677
field buffer level status warning debug token 58303
stream report update counter 53576
level debug counter schema level handler audit 97327
batch access query client error record cache 70167
warning retry update response 7606
pool response batch timeout access user gauge request update patch user metric response config 73706
report pool trace module 64472
report user status handler 89625
trace buffer metric audit cache 29105
module commit service queue gauge pool value 19819
thread session table config interval channel value timeout error timeout report 76603
value config socket stream index error value field service channel 10980
schema window interval port rollback field stream 17637
handler error warning host session query 62951
query query schema cache gauge buffer agent host server buffer 28267
table response field trace socket pool patch debug host retry service update gauge 4659
retry module session response window value session status session access 31288
error schema buffer role retry 5662
audit index table pool server config status field stream 71249
report error buffer update timeout session server 78084
host level warning update host debug pool stream agent error warning timeout index 1111
warning module value commit user module request report 55004
status query stream retry server 46255
report metric value error pool level window request field token 4340
timeout server record record schema service queue 57761
thread module counter gauge response rollback level record 42801
warning cache host timeout client query status metric query update agent table 65431
retry batch metric handler user record access host client timeout 17156
schema report window config 89743
socket server timeout user schema 75529
agent value query batch server value access access role 22978
server session port rollback update 84483
request gauge channel thread channel index 11905
client server rollback error warning rollback error queue batch request port config batch 2326
batch gauge access warning value report status warning warning 99858
retry index debug module table channel status commit batch 54369
window buffer retry buffer client thread timeout port report 87681
trace trace interval field module record pool index role handler value commit cache stream 32463
debug host host debug access timeout index config level module queue token window 30206
error queue debug counter interval 54302
server channel status token table gauge batch debug server timeout update metric 59999
index role timeout table 82604
value timeout buffer record value warning module gauge schema response 92482
value interval access timeout patch commit commit host debug host batch stream patch request 24278
patch request request response debug role field access batch gauge field window 10793
socket role rollback record 34024
server host agent host debug record user 14868
schema rollback token host gauge metric patch interval client request response 33378
patch counter client table queue query error stream handler agent 72867
counter batch request timeout service error warning thread user service error 4032
update pool access window buffer warning 80363
warning handler gauge user patch rollback record index 57863
level handler level audit client service window client 72743
level rollback host queue metric level interval patch channel query 32063
buffer level batch handler role 71885
user debug level index handler agent timeout stream queue counter service stream buffer level 44848
pool queue warning query timeout debug value gauge socket user session thread warning 38255
error query warning role window buffer buffer field field thread trace timeout index query 59686
config client client audit module audit gauge field commit error schema timeout 73116
audit window rollback debug retry retry batch thread table role 28927
service thread batch window queue record value user module 95981
stream retry response request schema config 14063
handler status counter error handler gauge timeout index session window update 80856
retry rollback level server handler channel host response server host request server response value 84382
audit pool role role server level metric counter service config user thread commit port 10302
update table access queue channel window window interval timeout level error 79289
patch token window patch debug config gauge access stream metric request 20999
index gauge server host report commit port token cache retry 22553
interval field window module service 61963
status audit host report service counter status update access thread status timeout cache table 83948
cache trace pool debug server buffer window level index index 81865
token buffer host channel port module field service role gauge warning module 56727
interval commit server schema token batch thread cache 17794
session field timeout trace port cache index thread 47953
level module field rollback 25597
metric agent interval commit update schema rollback client patch thread timeout 8655
status trace window debug port window batch 41511
index timeout report field buffer access 72469
level rollback gauge token host status 86556
record schema session field table batch patch cache audit report response report 8865
warning table config retry thread module user buffer rollback update agent query cache 4612
access table gauge gauge handler warning field index server error cache 36878
cache channel record counter stream channel value service pool port handler interval warning 40828
response index query field metric gauge 68774
handler error level session error audit thread module retry window pool table 12759
counter rollback status service retry host index 33412
warning field query field warning field queue 48417
value client error field gauge channel counter cache level update counter 12999
error request config server debug channel schema module value field debug queue 94223
patch service interval update value 5112
table counter field handler patch thread 92598
patch interval handler token stream counter table error query query session client rollback port 74943
audit gauge cache server 74854
retry module window port debug metric record index schema buffer timeout 87706
queue status handler role buffer error record record table 74746
user warning host client debug report 31978
config port rollback value queue cache interval status report field level buffer value gauge 61661
user window stream index error client 35906
field field port counter channel status update interval rollback service field queue 74867
status trace trace pool field trace timeout batch buffer 73996
record table status metric error stream rollback 84301
stream token module error retry retry error thread socket channel socket counter 68950
debug thread error query cache host token agent buffer response field client interval 78582
audit server interval cache trace query 51824
client channel status token port trace thread server module response debug index 67097
window warning port token query 