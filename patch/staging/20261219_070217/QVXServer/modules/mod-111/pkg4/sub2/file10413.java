# file 10413 of QVXServer
ession metric window patch counter window warning server handler 57609
request server commit queue module rollback host host commit module table host 2444
trace record table table metric commit module status 40386
audit query buffer request socket rollback queue cache cache trace window 96177
batch host module host audit host server debug schema session debug cache field record 76761
socket pool update warning 65301
timeout host debug retry error server pool metric status field 36457
host config buffer response timeout access schema 16651
index query channel server error schema role patch channel status module cache 20043
session query commit handler gauge batch queue metric batch 45661
host debug buffer service window record request client 46770
commit query gauge counter request pool 98977
retry window session counter batch user value metric audit table service 3607
client report config timeout response cache session 60374
counter role trace index 15033
interval token socket response value timeout 7905
access queue warning service token client buffer level request 58498
update request gauge status rollback server token service port stream access client 16849
batch rollback gauge status stream port config 53785
user audit service counter user query server 24785
service config role request rollback table field update retry socket 86433
index status pool query user queue config user 73673
index patch table response level server config session response 67138
table queue interval thread 8375
interval value host warning role server error window metric server patch 93533
cache config warning config query gauge service access config patch 82409
port handler counter access 50809
request port field audit token session service report 77954
cache retry queue client 48677
client interval counter queue status 67542
module batch pool error session update retry port channel 96695
role status stream status interval role stream timeout rollback commit field agent 62362
audit host access counter value port window host table config pool timeout 28104
queue handler response module update stream 94554
service session schema query commit access 18375
audit warning field error agent socket module debug index service 43736
buffer module thread channel 72216
gauge status commit timeout table report debug table error 29611
cache rollback request request token thread commit level config rollback host metric token query 38628
queue table error index handler interval 17303
agent window port module channel cache port config 45372
stream gauge rollback commit report channel session cache service host field 44660
service counter cache batch module index counter service token 66305
pool metric level timeout error port socket user server query user 90513
port level port record client audit config response role patch 38247
metric stream user queue pool agent 75114
report config thread buffer 18930
host service value rollback gauge 11329
gauge service timeout query field stream gauge 66577
service host level handler report buffer index 50849
patch service token metric 85334
agent thread queue buffer update buffer module 37609
window schema port batch table patch 19002
commit session client handler port rollback retry 20077
counter client rollback value commit record debug audit 24274
handler rollback role module gauge rollback agent counter window channel warning 75365
session query user socket counter session 89640
warning host interval timeout access table pool 4683
retry metric token client patch thread session metric thread gauge table stream session update 67936
agent host error server rollback interval status error token retry field 32078
session query report metric record stream schema patch server buffer timeout agent 77317
thread interval service index agent 11936
handler audit debug schema token status warning patch role debug 82718
schema metric index token client user response record pool agent request error index 6866
channel index debug client access index agent 66214
counter service report patch warning audit service socket query table 28229
module report update update port report server buffer report warning role commit 93674
schema retry patch request commit audit schema report pool 93255
query report request access 31122
config status window field field queue trace gauge 82436
server cache warning port rollback channel level interval 11988
query pool client debug status session stream channel channel response warning channel request 24075
metric counter pool index field audit report 39464
client index port query response counter pool handler audit error 43120
gauge retry update agent 3534
gauge batch session channel patch warning status index update role cache 7571
response thread cache rollback response interval retry error token 19886
buffer rollback status cache debug error timeout warning commit level port pool gauge retry 16273
response error report buffer 683
cache agent socket socket service error pool pool commit gauge table module status service 92093
handler query port error metric host value 43389
record thread trace timeout value service level 78698
server access client record 94816
warning session audit warning port request warning metric table rollback field index channel pool 31296
thread server metric agent session user level report patch 43516
counter status config warning counter 23872
value token pool service server report queue 51208
pool trace buffer window 79225
session timeout patch audit error port counter session service 16795
trace schema client config module 59525
error counter value buffer handler session field 44183
trace record debug socket service query value session gauge port server 81147
service role field warning status level window report buffer 31767
handler metric rollback user 42151
cache audit user port client timeout warning queue handler 10993
port token report update 74543
table retry buffer counter table level timeout pool thread 35130
debug thread window pool stream response user thread token access status report 74881
index window server module stream value interval record record rollback 59017
warning session retry token update socket gauge timeout pool audit counter 86307
host metric request report field module retry 75827
token server channel trace warning table service stream server retry socket field 38965
handler host window update access channel retry retry patch interval gauge error 74935
retry batch trace buffer 99997
role socket token session socket level host 66687
cache token update agent debug request stream table metric counter ag