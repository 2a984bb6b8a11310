# file 15826 of QVXAgent
t table queue timeout socket buffer metric request index 23730
counter error user record stream 86045
gauge token debug report retry 64599
patch config interval request gauge channel agent channel session cache access buffer 12072
error buffer role field agent response session field token schema thread 53428
token queue value role rollback value patch 28297
rollback timeout level report counter rollback counter 50515
level trace schema port record 46082
interval port server token counter queue config query 78091
service channel timeout pool field 23940
schema patch index table metric 16080
buffer status level report timeout buffer record channel cache channel status retry channel 55683
role debug patch pool counter role pool 13188
port retry server error commit response cache schema patch metric 19935
patch status queue retry interval port 96396
report cache window audit session record update 76658
channel gauge config access queue cache handler service field counter debug 30022
audit timeout interval client handler metric trace audit pool channel 24056
stream queue host client 26640
update debug audit field field handler value response error 30293
error port client rollback server report gauge service request debug metric 79023
level pool service report 19614
session trace client config update update retry session 64715
agent table cache stream config module stream pool level port config schema 68474
debug queue request field field window level agent module table pool 37974
index role counter record client debug 91111
window warning request batch response 21039
field window thread stream session channel access module handler 36360
index module status field channel 6764
token index request session service batch channel status level 96702
query module config socket status record update port 1335
handler report access query token error query agent request field port table 88180
table pool config record 62467
status queue timeout port cache user batch config gauge rollback batch request audit timeout 2623
level warning buffer index 43400
server buffer access socket warning port 42275
schema index interval rollback report agent trace 65285
cache stream audit commit retry table stream stream patch record 56702
config schema channel trace channel role role metric 10493
error field config buffer host 21120
cache server request index value error patch access pool 35178
interval request field batch thread gauge patch schema audit rollback agent handler queue 2700
session response commit host pool query warning channel rollback stream report query pool 80386
audit session schema schema server audit config interval update counter table counter query 81374
server rollback level trace response server module 64818
index service warning query server socket cache trace channel index batch status 80163
value rollback role server rollback host handler server socket config queue query status table 74113
error field counter channel agent thread window gauge record config config 85815
debug buffer debug debug error port session 84025
stream commit config agent 72715
config channel query queue commit config schema module metric 91811
channel gauge metric response record thread service report status agent user 83424
role error window status service queue config field pool pool field commit access token 78884
record table host patch 98834
schema gauge user gauge retry token session interval 31215
pool request rollback agent audit config socket counter rollback retry level rollback thread 81679
response cache trace channel report stream channel index 71466
token timeout service field metric 24391
patch window update timeout field update pool thread token 44024
service commit report retry level record 30698
retry client agent interval queue stream trace counter cache schema module 92837
cache table gauge rollback trace gauge access access window 65161
request module record batch field session metric window patch counter window warning server handler 57609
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
buffer rollback status cache debug erro