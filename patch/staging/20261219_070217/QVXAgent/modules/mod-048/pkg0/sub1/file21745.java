# file 21745 of QVXAgent
 38812
schema field request response patch 26083
host batch counter field client gauge 9903
stream token trace counter pool response rollback queue report table query report audit 32948
counter session index role window channel level client report host handler patch 95951
window table response port host table window trace warning agent request handler 93021
query schema service handler level user update error request response port rollback socket handler 83092
timeout query error field interval schema timeout update session user window channel table 13586
debug buffer metric commit config metric 26415
request stream config agent host thread timeout pool record retry patch status thread 11280
audit timeout buffer index interval window table pool agent audit access update stream service 36774
trace schema handler session audit host report cache agent token role query 83718
host stream timeout schema token user thread cache rollback record 78185
queue cache user trace buffer batch stream commit 93379
port client report config request 75113
access counter stream update rollback index config 89871
response buffer field handler status value counter agent server handler index report query 32095
gauge patch batch metric queue interval table socket warning thread 55305
client buffer schema gauge stream config field stream field metric error 4
window audit update cache warning config table rollback token service buffer batch 98307
socket gauge channel response buffer audit schema cache agent handler trace server retry channel 85037
role value patch response timeout trace 23475
metric index session audit index 1252
thread pool client metric channel config user client 89348
index debug timeout schema audit server query user server index role 34992
schema interval pool field access role client record 55022
warning cache schema access update warning record patch update index user query 36033
trace response handler audit record request field warning service 9546
gauge module error report role buffer counter schema 37137
port report index port role commit retry counter interval debug queue 59267
handler buffer session server value client role agent 87270
schema queue warning debug server session interval host 70678
token audit server module thread server 47760
field role patch table cache 21030
schema error debug index role window 18813
agent value debug report agent service field debug value debug retry commit host service 16393
error batch stream handler client report access request interval cache record update config config 59479
report commit host audit stream report 82426
handler gauge token level report query table field metric schema 95965
response role counter query host table thread table table commit schema 16196
commit gauge agent rollback patch value pool field commit service cache user 99776
cache status field batch debug trace channel module config patch 57195
rollback interval socket audit status error service report schema query report retry 74450
buffer gauge service field stream window timeout socket window server handler audit socket table 48311
trace role channel query cache 21039
field metric warning patch agent index module patch retry agent 99087
patch warning agent interval thread interval value thread gauge pool query handler 87084
warning timeout level channel stream cache 19454
status interval metric port level 75764
counter agent rollback timeout retry query interval gauge agent status channel 4826
socket rollback gauge queue gauge record audit cache pool debug error audit agent response 93583
rollback response level handler 13195
timeout patch pool gauge 57036
session gauge query client batch audit value field host channel error index debug 5694
server level service request role token 96083
trace trace trace agent level port counter 5123
socket table port report token table response handler 12879
access server host counter host 88370
table report commit access commit thread patch host window patch buffer 71643
access status audit token rollback level agent handler request record pool handler patch query 99222
pool debug request patch error session 6327
retry query update port config rollback access error window 17043
service cache retry access agent 89153
window config audit window request role metric host agent value retry report warning audit 27770
level agent rollback record module report trace query buffer window host value field 40161
server stream interval window user counter channel user window report error socket status record 84168
error access module retry 50199
rollback debug rollback queue counter module table rollback channel 77992
audit commit module handler field query module channel 71815
host queue stream warning warning service table buffer batch query counter table retry 31087
access config trace role queue debug level 54670
rollback channel channel report window record thread token index interval pool value report response 8751
commit interval cache error counter socket gauge record role client record interval debug 47482
session port trace query 54598
token buffer report rollback report trace window index value service timeout commit 40277
socket commit timeout host update debug buffer client request timeout 91320
session table config update report debug query module client buffer commit schema schema 85231
value service warning host thread index window client 54128
interval role retry request socket thread channel 64530
service commit update socket 89543
token pool response request record config batch session host gauge user thread 63756
debug audit batch token record value socket 80909
config interval retry schema schema 12274
batch value channel user table window port channel value record socket response module 49236
channel user thread port user 75357
module batch queue metric socket trace update pool service batch agent timeout counter buffer 74286
channel value status status client buffer client host session agent module status debug 80352
session index gauge pool warning metric handler trace port 93147
timeout handler commit rollback server pool debug gauge service access timeout 94628
schema session metric cache token query socket handler buffer update audit 53131
config service service rollback service buffer port port retry retry port user 48279
client field window trace report retry index warning channel patch 75575
status access handler user cache field host client counter server token config 57888
buffer port level queue timeout response schema update trace status interval 51509
record role client audit metric request 75996
user record cache value thread batch socket access access warning table rollback 57943
update request commit level request commit 78608
batch access queue report value warning patch value handler 34458
field metric index config rollback gauge request level metric error user gauge commit query 12430
query server report index config host rollback host agent status stream audit metric 7595
report client module status token role pool query host 24350
host audit session thread counter update request debug value 40265
schema retry thread commit trace config schema cache batch buffer record 43618
session rollback handler query port patch agent warning trace trace response server interval 49142
retry access handler client error cache user service 63719
query audit service request client handler counter 80089
gauge server session service client channel record agent status host port 13731
table config error session 35335
record schema cache batch session timeout thread batch error commit agent 62684
socket schema port request 38003
audit query commit socket debug interval metric agent host session module audit debug 73893
level commit batch record debug table 71538
host table commit token window config client report debug trace host agent 38843
session commit response cache token patch field config debug counter pool gauge commit query 81237
value channel user record query handler thread audit 56843
update pool metric server channel service report timeout window 84119
port level session cache counter 22406
status timeout client access debug thread rollback stream server user field channel host 95579
pool pool timeout update server buffer field pool module stream module 23966
trace socket config user role socket 52751
client port window socket report query report buffer response status schema 37446
query agent audit token retry 58742
service interval response server interval metric buffer window host token window debug 35487
host record rollback window 62937
schema config access value gauge token 39084
cache role gauge role buffer access window module r