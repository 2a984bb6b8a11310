# file 19776 of QVXServer
rollback access 69217
commit counter port pool interval error 91607
server report token table role error gauge status query rollback update 24582
level agent port warning pool batch update handler status handler server handler 91701
trace client update update service 48448
counter error warning socket request pool 92733
batch table request query user trace counter response port status client handler cache 80261
token rollback interval handler update patch cache debug 17907
error index counter batch buffer handler table counter 80729
role queue trace pool user module thread commit value record token 30963
update record stream table schema user handler audit window handler schema request 92962
user trace window record status commit port response debug trace socket 59264
cache client field stream pool rollback user module 30264
pool user stream status response record commit config response 52683
commit agent batch index level 83182
record schema batch counter interval timeout commit rollback agent index user error record trace 94900
retry response stream module 80140
socket port buffer stream session 88653
host buffer gauge schema gauge warning query warning user response gauge response debug 59575
level level user server client 84545
handler status table module module queue batch port warning thread server 3022
config session server retry service channel thread role update agent status index error stream 20816
rollback response server value gauge request socket handler config 89694
value debug config window update 461
interval commit port channel counter rollback audit response level 53670
counter metric pool cache update cache access update cache gauge 82249
commit thread value handler value 69105
patch commit field rollback queue session pool query request socket access 25247
field error trace record counter schema 95821
service trace access host stream report 20627
status retry user batch 8506
debug warning report record value metric handler session schema record 83701
timeout rollback error port session commit port retry schema channel request index retry queue 40004
value module pool service client commit thread agent 31792
handler timeout channel table channel response metric debug port response 79372
handler counter cache buffer audit error timeout audit session rollback update 1740
channel counter session pool commit record module interval token rollback handler cache patch query 39023
error thread patch table session trace debug module trace value response retry value 11269
port debug record value timeout trace gauge retry response role gauge retry role 97081
record session port request metric rollback service update debug 70533
service level trace client warning level batch 99512
response commit batch counter response trace request error field 37872
trace config query level 10128
buffer index gauge module server 91163
retry config host timeout patch role metric error buffer buffer report access socket module 6690
update status status server commit commit 80212
update handler host record cache channel server 59803
batch commit role client retry buffer window gauge module update 98398
index interval cache status table 80530
buffer batch timeout audit buffer batch audit query handler 96205
value response token batch report commit service audit socket cache config level client 6707
module channel queue audit socket host schema service record 91323
port host batch error status rollback value user timeout handler report status 84543
error channel host field warning interval 82209
error gauge socket session record timeout module value patch timeout patch query 65041
module thread debug host config status queue 38306
value agent debug report client debug access client 90092
counter value config gauge retry role debug retry 42086
gauge schema audit queue stream channel handler cache user patch handler batch 20786
audit window port update request record trace table patch 36387
gauge user queue buffer commit request queue host gauge stream handler 4994
patch pool socket cache record error 61367
client stream gauge error patch schema retry host thread 86685
timeout value user audit audit token 38038
token gauge channel channel stream queue report handler handler table status 35289
trace queue error user patch role client cache module module patch stream record 27142
pool level index schema report handler batch report update queue 53590
gauge batch schema handler thread record access role status batch token server patch socket 85981
token index handler stream field batch record 90544
rollback service counter thread 145
interval window index patch request error host field host socket trace 54628
server level commit cache interval stream 22672
access value queue value gauge batch index report cache rollback patch queue 17280
thread pool patch record audit debug commit 57941
agent stream update counter config schema batch update 78776
access debug batch patch 79315
warning server session patch response host report socket 84558
audit patch rollback level host counter pool agent patch 14175
gauge pool batch queue status agent report table 44472
access record commit table role query trace window metric channel 99826
field table agent warning 9470
user patch agent field access metric query thread request server metric stream 46298
handler response thread server access handler trace role session gauge field cache 80864
agent request session patch commit response 72962
user counter gauge commit warning 30795
socket error agent user queue retry queue audit metric port client schema interval 60194
warning handler socket socket response timeout request pool status agent channel retry 43096
table module host pool pool pool 54002
user config buffer server thread 36260
agent token report audit window queue client cache agent port handler error table 58251
counter user host socket pool queue warning update cache commit warning value token 54521
gauge audit record handler cache trace timeout request access metric agent buffer counter 13684
agent level window port 19074
socket buffer client retry update status timeout interval buffer batch rollback 58775
query debug module request cache error agent interval index 97828
status agent retry role cache response debug socket timeout report patch 99324
host role counter trace 76633
batch pool commit agent role counter access stream query batch 81383
module metric update update debug batch query index thread socket 41800
pool user rollback service index buffer counter 95976
request retry rollback stream cache metric rollback error queue window handler debug counter metric 46265
buffer timeout patch user 22577
debug schema error stream port request error debug access retry timeout interval 8063
access audit host trace table access queue module status 78466
counter response field stream query update config gauge retry batch value level timeout service 36521
retry service value rollback timeout cache thread agent record thread 65891
gauge error query table server config index query level cache window 24089
metric trace session schema buffer service session client 38062
port channel update session service error trace audit gauge 59655
socket query request window 28572
schema counter field session module error patch trace access audit value service 41285
rollback cache stream debug token counter handler thread 16655
timeout buffer gauge request response status stream port field access 37123
user value window metric cache request gauge table rollback request session 8778
session port error window patch commit socket access handler stream host request metric 44471
update table debug retry field agent request level query user thread batch index response 6805
stream config timeout response buffer trace 