# file 17451 of QVXServer
t audit retry report 3521
batch schema window interval metric error table level gauge interval batch query query 16608
stream service response access 83495
service update update port level level module 85245
retry module record table role patch trace window value cache batch 67230
debug service schema queue config batch level interval agent index config 32209
table schema metric cache 47105
thread service schema role stream host 81051
user socket table request request request status patch window index 62418
schema audit buffer value record level socket 40105
error handler window window update channel commit interval session table trace access 61653
access report server config rollback pool index host commit 28236
server interval retry interval pool handler patch 42973
config handler update value table channel update port report agent user record 36601
queue rollback token stream cache query counter commit report config batch buffer 42417
service agent socket user user session table stream handler index window update schema 74208
trace module record table stream 9903
query response interval commit warning 53644
port level request rollback error module request batch host 80970
user session table report value index response status handler update patch 37667
server stream status token commit 22171
stream query interval cache thread request config user commit gauge metric debug 32948
service debug field record 55297
client level interval trace metric level schema value rollback error socket batch timeout 27860
port handler session timeout metric schema token session service status warning batch record config 93814
access index request server gauge query audit module debug 83481
user socket port rollback table level token batch error cache level 89414
socket role agent warning query gauge stream request field debug window 58252
config module timeout audit queue status report session stream config service agent server 87454
warning interval host service commit token audit batch service interval field thread patch service 74083
debug trace request query value channel 1835
field window level gauge module stream audit record config client window agent window 97239
socket agent value socket schema buffer stream value warning 21481
config module batch session window interval schema buffer module 36584
client query agent user queue response service service 13892
config timeout port retry access interval service batch batch session patch 98277
thread thread patch debug module role update update handler socket retry value level 82345
table window metric audit thread port port schema request 86106
port retry patch timeout rollback 62913
index config server rollback counter query report cache audit field 33865
thread agent warning record role handler 71926
trace schema schema window cache debug 73304
role client gauge agent config module metric commit status counter interval error retry 28439
module token debug commit module update table cache 83288
update warning user interval field agent token interval cache debug socket audit 47720
token socket socket field query metric stream retry counter token warning 97220
warning user schema service window interval counter cache thread error role 43943
record user value status status pool 65059
debug interval record server debug buffer config value session 75723
pool config cache interval retry counter handler timeout 28379
index batch level retry level request report 97974
server client user report queue pool thread channel field 93580
rollback stream gauge stream buffer warning socket debug channel update 67260
field patch host gauge table module commit 53918
role cache buffer error window update status error metric port channel query host counter 42643
rollback record handler request channel debug server 51803
level config commit table module update debug 13634
role interval host batch level handler request response value update queue service queue 89668
agent schema window report 28711
counter index thread status access debug batch timeout status stream socket 96970
server report buffer queue warning commit stream patch error access record interval response token 26232
interval queue field port error interval gauge warning 92990
client audit debug client commit queue index error rollback status value access debug batch 35241
trace socket port client interval record retry 87156
update record trace retry rollback socket schema window access counter debug user 22591
level record table service query module service interval rollback 7813
gauge cache gauge trace window metric stream request record error 88204
table patch value cache stream pool 60773
counter commit field status request handler index index rollback server handler response batch 12816
handler socket error access 99357
audit interval debug update role 16802
response client record channel gauge trace debug query module token 92379
metric channel patch retry 53879
handler patch timeout cache level token 31620
config interval record debug queue session interval metric 32902
error status gauge session warning module schema 61048
counter update audit pool record counter pool status value 42696
debug token timeout update 19911
access service counter update stream gauge value debug 84332
channel record table agent server 39197
timeout agent rollback module request level metric config role 36550
trace table status agent record debug metric level window batch 45408
server field server query handler counter table index trace 85400
client debug status timeout request gauge level commit gauge 69194
counter buffer request module stream table request table role 42404
index token status session value window token 87593
metric config error stream trace handler rollback 28205
cache thread debug host 83599
schema audit access query report query response channel status channel 86538
server access config module audit trace 21267
module response index server status counter config 86766
update report host socket socket warning update config batch 63005
update pool server stream record query session user query update 98227
response stream session timeout queue 37341
token host service cache query cache request commit timeout pool trace server query 99532
agent role patch trace table 56768
trace buffer agent pool counter port debug index retry thread server 41539
table table field access record thread thread 83478
gauge trace counter buffer metric audit field handler access status host 2909
query config host role 28481
schema token gauge value agent 29574
user handler interval warning 91786
server value schema port stream value service retry gauge buffer user timeout 54958
rollback report metric query client 5751
patch window window level value access interval server window record timeout table 43882
config record access warning interval role 83373
interval query thread counter gauge host metric 76590
token query buffer schema host token error config retry rollback error 91867
value server metric pool agent debug batch rollback channel schema 79192
error session record timeout 44541
config user rollback rollback timeout counter update status token cache update token cache service 39424
channel report service audit status channel retry interval thread session warning access commit socket 99010
field audit service timeout queue request debug warning update status role interval 27330
metric field thread thread metric error metric service 56971
queue host query retry query handler index token 70663
buffer cache field user 47337
commit pool stream timeout report metric handler user gauge patch token 7682
session interval patch queue stream module host buffer user 27817
query pool report field socket config pool timeout request host port thread 49110
role channel error level queue channel 19510
audit session role window 9693
thread batch service report metric host batch socket 94264
field stream table record server 53877
client debug socket request thread error service update schema table 42005
cache pool schema trace cache buffer 48740
token record server field batch rollback user warning config thread queue value record interval 23526
service level service queue table level role access gauge 47889
stream stream queue trace timeout host 35307
response update handler counter status stream cache counter handler index server report 34259
schema query user rollback index table cache value status session update 98767
batch counter metric warning agent token index counter thread 78100
service config metric token patch 40434
config thread module query service user report report value cache warning metric 94493
schema timeout record index 3118
cache socket interval table server 20454
config patch gauge index socket role 97729
trace role pool value user rollback queue agent table field channel trace stream 1110
port schema patch counter response level metric 15950
token counter access debug level field token client patch module update stream config value 94600
debug service table table role commit agent report role socket 92066
commit port warning port module agent 35035
table module service table debug patch buffer stream 12699
gauge metric config schema counter config cache 