# file 12464 of ZPHServer
it channel client session config handler role 83747
role trace cache window role port trace 75678
stream batch role socket warning server module value cache module 37141
query schema commit patch 62522
module patch host warning queue channel error 55705
report audit debug gauge report 54653
user audit handler stream port counter channel status level interval module field status trace 5701
response token patch pool 47607
service window query status agent schema error status client service window debug token 7976
query patch index schema batch timeout rollback batch access query agent index rollback 59529
request channel warning level batch session response pool schema counter batch config 97196
access metric port index timeout report record response batch module handler report buffer interval 41851
update warning value gauge audit handler user 87960
server timeout thread audit schema module buffer warning response error warning window channel 66071
stream rollback user pool audit 24631
thread config channel response role 18521
retry schema retry cache field audit counter trace token config debug 97553
gauge report trace batch schema field 82329
socket error handler client service schema server gauge session query 4819
port session client role user 66965
port service trace timeout report user request 39884
user channel pool client patch access metric warning thread value server response 67331
access window batch window 85038
retry query user debug server role level schema queue cache update user 59462
request user cache request port record server error session rollback token session status rollback 95483
field channel channel cache stream value patch handler role buffer module 72687
request update stream user warning port rollback socket table report interval cache 97265
index socket level metric channel index counter request handler counter 83789
debug rollback agent field index schema metric error trace 52770
audit cache gauge thread 31403
port stream rollback trace thread 53846
queue server stream window rollback session value gauge timeout query request interval agent 32071
patch interval update server queue role buffer patch update 1214
commit stream debug config update trace token debug commit retry debug thread user 81472
update request report table 38837
index service port error session 89561
warning token host level 11559
queue channel gauge rollback cache interval client debug stream agent table window service 29651
config record report request 29467
rollback metric cache response gauge 47919
batch agent access gauge window module table handler 15525
rollback gauge service schema handler 94960
cache handler handler handler cache token stream index query 52956
window query field request counter buffer 36923
rollback cache query thread server schema buffer stream 9634
report response trace error audit 87669
warning user token level counter 22904
pool window cache timeout report commit timeout warning timeout interval user pool batch 87392
server pool request error commit table batch level 98834
batch request level config 34037
role report commit queue agent 47203
commit counter response channel module 42997
index debug commit channel stream request server 70309
commit warning request config session session report channel rollback commit table field debug client 24780
user debug commit access cache commit stream 10491
client status server client status window 23958
metric update session config request debug value access table 32806
report patch channel socket patch 85603
server stream error service port update handler rollback service 30345
port trace metric counter 42997
window handler audit status user module index 47046
thread agent table queue report stream warning cache 12139
pool batch commit query service record access queue 80170
session trace status record channel table index 98482
agent status gauge token error channel window patch interval 68682
level record host value access port value 36351
update audit stream socket role interval interval 60092
table rollback token batch error rollback table rollback stream patch handler token audit module 91142
server interval cache channel patch debug index pool access buffer service token cache record 26977
counter counter audit counter rollback update thread pool index status retry window handler 37033
token counter session debug commit counter rollback server interval 88125
config gauge stream batch record module 7790
access audit pool interval trace 22586
port timeout request field response trace agent socket table request rollback response service 88004
window agent client request cache pool session gauge 5887
client token token agent timeout cache socket 60469
debug value channel socket buffer agent response report metric record retry role update module 52195
interval client host timeout user 77196
response error debug module 30413
client commit record audit record timeout access queue report token audit 80510
metric audit token timeout pool cache 26230
query rollback rollback module index level window buffer schema patch patch request stream 33945
timeout debug audit agent session socket error request schema channel cache 16547
warning token server gauge server interval status table gauge channel table stream agent rollback 93324
buffer stream rollback token port error index 39417
retry pool stream client stream buffer stream handler patch table request host patch level 20258
value port queue field value 69364
field session queue update token rollback request 30705
token client update access audit metric table commit audit port patch value queue pool 82144
channel agent retry agent window 17204
service thread agent record module socket field role counter error retry index response 20103
audit request channel config patch warning report rollback service status user session 10728
user channel status error pool debug host client buffer host response gauge field 4357
window level token counter index access value agent audit config batch window request 98834
report config config status config buffer update request request response service record 30895
port commit schema field gauge debug agent warning port role channel counter request socket 88259
thread agent error gauge 35170
channel token level debug value gauge metric retry request index 24164
counter value index channel window index channel timeout 26505
level port audit gauge warning schema 10696
cache retry table metric level session channel request 97358
trace timeout batch metric 63006
query level host queue patch agent interval index record interval pool warning queue rollback 24697
timeout channel pool request trace index stream handler request query interval 56388
module response commit record 96618
window rollback field cache warning token config 87047
module query service host schema report user interval agent handler gauge error 90359
agent client value client rollback error config cache thread trace 97969
record stream query update port value session 32500
batch response access counter role host metric request server client token level socket rollback 52330
handler timeout window batch report config record update rollback window 65677
trace query update value value error patch socket retry batch window commit role 99081
report access buffer error error response 55935
timeout interval metric trace token metric user counter role interval status socket level trace 64780
batch channel token pool server index value thread gauge status commit 85712
user table config access batch update socket metric agent interval thread access update field 34860
thread record channel status handler timeout gauge interval socket stream status queue response module 37206
channel pool queue value user config 82315
access counter request index index handler 33171
buffer client field thread update response thread user stream batch index status audit host 91678
handler gauge debug gauge socket cache agent token token stream 32607
schema request level level config stream 29764
cache handler stream user table gauge warning queue 38481
queue commit stream module timeout response field socket response server interval timeout config 51449
index channel rollback update module gauge service agent 12298
request stream user field patch 70831
client rollback pool pool counter user pool status 15557
rollback metric session audit gauge module window field role timeout buffer table report field 90180
status response report debug access level socket queue query metric value retry 67798
patch response response role value port session record module service cache session level field 68080
report buffer config patch request level socket audit buffer server request report index 42205
agent patch session counter stream client response socket patch 20969
rollback channel client service role host host module retry module 13309
thread field retry gauge table pool channel gauge client 35342
token host level config cache 5754
stream table stream status batch window level req