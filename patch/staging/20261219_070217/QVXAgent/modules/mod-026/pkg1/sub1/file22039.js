# file 22039 of QVXAgent
fig 48159
error table host index commit schema service 69655
value commit interval module 17532
update thread debug batch host 93144
port metric field level query queue thread gauge error thread retry 30729
stream agent report metric 9185
update audit batch channel stream buffer cache patch 44166
handler query session thread record window batch service 25796
table handler session handler error trace cache pool 37905
session timeout level audit handler debug queue port role server rollback 74311
status retry commit error service session buffer debug commit report update channel socket 55145
warning window thread index agent value table service window buffer agent rollback window 99118
stream host handler gauge access record commit field buffer token status 27231
stream batch record gauge report handler thread metric audit pool 7113
report retry access timeout client warning channel window config host agent rollback query 97653
report query value retry 90123
role role patch table record report server request module retry queue error patch 66977
window pool client error schema access update socket config module patch 74211
interval rollback response service session patch agent socket token thread error record 46388
role config session audit pool socket table timeout socket window warning stream 95803
index trace thread user queue patch buffer session 72261
field index config warning 85490
debug index pool cache update stream socket schema module module counter status 50022
index report server user response access token report metric patch handler role 62429
stream client status thread buffer response config debug index commit 74632
query patch pool client error config 36048
field value pool buffer buffer 39788
port token status retry config cache 65446
commit client rollback queue level server cache field debug update audit 28041
table field retry user debug buffer table token access client debug counter 21452
gauge status window batch gauge stream update warning user window record 10997
table agent user module table 5281
host socket query host service interval role warning port response warning channel batch 6427
index rollback trace debug host 54303
retry interval cache request socket channel field commit handler server response value retry 99906
rollback gauge metric rollback update host request 65244
record metric access interval session patch socket report thread 40973
cache buffer update field request field level user client access query table 15377
cache role host patch trace window 63381
role report config update value record pool pool host role 97632
server stream schema response debug query session buffer server schema token handler session 11197
stream query agent window counter buffer 61528
request user field response interval buffer value counter request metric token 78666
table session metric module index buffer channel debug index host user schema level trace 21418
trace handler window host socket error trace schema user rollback 73797
index query access field config 57437
record channel timeout value gauge agent interval token table field 36377
window report error service 59680
thread record thread port gauge debug rollback config patch response 84303
request access schema server counter level socket host port 31867
cache gauge handler query server buffer report thread cache batch 11366
counter queue debug gauge 18247
module batch trace gauge port 77708
schema channel schema batch host rollback agent port thread interval stream client 82697
table window request service 30268
token value client user 65922
request update rollback trace 11929
rollback cache commit service audit timeout report commit host status 90340
request response buffer handler report response debug token commit gauge trace window port server 71406
value agent buffer error error user gauge 24964
rollback gauge rollback status queue debug query patch 4741
schema agent commit update module thread schema gauge trace retry 74253
queue token field token module counter patch buffer 95995
thread socket response gauge field commit record cache gauge error access server 88892
schema gauge user error access user host timeout patch batch buffer report client 509
module port counter cache port patch audit role cache 81508
port host port report error report report level schema metric client access buffer rollback 59900
counter trace pool port 62806
buffer server patch metric access role commit client token request access cache gauge config 79777
handler client cache module batch debug 86161
warning window error error stream query cache socket cache audit stream queue report stream 94404
window patch error timeout request update metric thread handler status response field index 20843
server config patch rollback host rollback error table server config module table port 50185
status rollback counter client batch commit record 31061
token warning module token window debug rollback 46752
port field user agent batch audit user 99582
batch handler report error record warning buffer patch socket window queue error 58152
window retry pool interval report commit port cache cache 8288
level response field module agent host 57386
metric role status schema 66199
queue table batch field warning stream retry handler warning handler counter user session batch 93491
gauge pool agent user stream timeout 34136
cache error access index 68444
role trace token commit stream value batch status schema 33188
timeout access socket channel schema gauge status cache field counter level server 15315
config rollback socket access report patch queue schema request port thread counter handler 22644
access cache access port role module 24785
schema commit interval level status patch host 12269
response window commit socket port status rollback 12122
index patch warning patch query pool update 34127
config module report timeout retry role index server batch 15601
role module user buffer 38195
audit port status token request patch 2653
audit record gauge module query port host role 57103
update pool role metric report socket schema module timeout channel metric update service audit 75802
table module request commit timeout 3409
commit timeout token audit retry field module batch index buffer access metric role 48525
window session cache commit metric rollback service schema commit 50842
queue interval cache patch agent value timeout error rollback socket 45228
access update patch gauge channel timeout trace window config audit 9142
counter debug host access 47868
handler update handler report queue queue commit status 52110
error retry metric agent metric token agent table status host pool timeout metric port 8939
buffer interval role user commit status 95313
query thread pool agent response cache gauge access handler token commit pool batch schema 97211
buffer report role client counter audit channel access module field window 82030
user role debug retry patch schema cache error index error queue warning value 7727
index module field retry report access module token commit 15484
timeout index patch update agent 28940
response handler report server error 69630
retry buffer table module config handler token window pool 10529
status status update role host host pool timeout record channel timeout host channel 98917
request level server error status gauge 70158
response field schema audit server role debug status 27853
stream interval update retry module token metric window module batch counter access buffer 5598
index error session record config module record retry cache batch counter 64358
commit session session report schema 91358
access rollback query counter response request 37396
stream host gauge counter warning error token 99112
rollback debug request handler index patch gauge token server index 49230
token audit rollback socket counter 39187
record server queue server handler schema response level socket 96105
commit timeout level value counter timeout debug gauge session field 60165
level user gauge access audit metric value warning debug window 50950
module error audit warning value record schema buffer counter gauge config buffer buffer 72425
access retry queue queue config retry window rollback token window 96141
update port server agent thread retry record client 73311
value update client module handler index pool 32378
trace audit socket status request query service request interval 48533
interval agent pool repo