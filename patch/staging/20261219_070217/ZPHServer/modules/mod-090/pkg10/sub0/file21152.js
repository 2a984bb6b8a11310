# file 21152 of ZPHServer
ror timeout 2393
server role access trace record 42518
interval warning field index pool schema queue thread access config query status channel patch 87763
report retry field trace record window access 41504
warning gauge query status session value error role batch index port metric 21608
timeout port gauge index interval audit module 31759
buffer window batch query cache 17565
gauge pool window stream token pool index service level field debug error 6956
value service client role access counter thread queue patch 9037
value socket request channel user patch field session counter session rollback buffer batch client 40828
warning query patch config batch interval module role 73399
token thread report audit 28500
schema counter session field buffer pool socket pool cache 14778
gauge batch token client query value handler agent stream service server index channel client 23345
commit server batch buffer token handler config stream audit commit counter retry 1238
response client report field socket cache thread host level session host schema record 25246
thread pool config agent timeout window 69621
index audit schema batch retry field level error gauge thread warning 33385
value request audit socket cache patch queue 14019
service patch cache user pool report timeout field trace window 10504
client module schema user index handler field response 83883
error rollback config session 95678
server error thread value interval retry interval metric config rollback retry 13503
error host warning token buffer record interval handler config level trace update interval 64217
cache server role patch pool audit 25615
index rollback query pool update config 31600
agent port rollback host record patch warning trace 73820
level client thread patch update thread warning 13787
port index value commit gauge gauge agent metric retry 46743
session config warning agent 53531
token port server level agent batch 373
stream host access host response gauge 93622
cache debug window query agent metric rollback queue channel table 59391
role audit gauge commit rollback window warning rollback config interval warning interval 86150
audit agent rollback client session field record queue warning rollback table 2451
module stream user schema rollback index cache debug patch config trace token level 25956
handler value counter handler value field error counter error request config config thread 24096
session audit query retry token timeout patch retry port queue query update 66264
status rollback socket session token thread cache thread socket timeout error report stream record 19877
module patch socket access status stream 39996
retry update trace report window metric batch timeout counter status rollback config 55246
level stream stream token record query session commit level pool 74102
config response timeout timeout channel role schema token 14751
stream client table buffer schema handler module retry socket trace table 65295
client table session status trace token error buffer pool index counter batch timeout 33758
channel buffer schema status index 53483
gauge value rollback channel session service interval patch user 49535
record retry service access buffer retry server audit audit channel access retry field client 59358
host query interval service 76665
update rollback batch warning service service cache gauge record batch pool 9828
config batch queue update 96590
patch port status port role 21079
handler cache retry commit port response status retry rollback 75167
update counter schema config warning service report commit queue socket value 60969
cache role config stream timeout query value warning user debug 91457
debug report client window gauge user 93486
update field timeout module request response user patch buffer config report host warning server 58727
thread client record error config response status table role host trace port 63905
update window update host table request channel schema queue access buffer 22813
update server response thread batch window trace retry token queue 27658
timeout server gauge gauge thread index user warning thread 95589
access rollback cache audit update record queue metric agent 25097
update token timeout table queue level role access window 43705
query interval metric rollback request session status index response user window role 85747
token service user trace queue retry window service 72012
record service cache record counter pool stream token access module agent config request 84759
batch status token trace gauge role stream field 77134
request window debug socket handler cache session retry socket 25308
field port metric update channel table debug role role field request gauge host user 13751
timeout patch commit patch access service stream buffer config 59172
config agent update host report interval trace table 85709
retry host server channel 8581
response field role value interval gauge patch 29014
batch server counter server interval retry retry 46957
host batch query error status table 94242
timeout commit gauge host role query service port module queue server schema module index 39685
window value table update record module debug thread timeout server table session 35020
window pool field thread error counter counter 3789
value response port channel session socket retry session config cache port update index 24587
trace error audit index module query port client request gauge socket metric stream 62899
buffer queue debug cache channel host field thread role error session handler interval config 50184
table timeout interval buffer trace response port session metric field query schema port interval 44692
service index pool socket socket field window field host queue request audit 41111
pool debug token access token module record level queue thread 7775
socket token channel level port 70837
config trace trace stream retry response token interval response counter client interval socket debug 87767
debug warning handler report patch 16944
server warning batch metric batch level patch level metric 30084
commit access trace retry record counter commit schema socket gauge queue 29095
level queue access buffer window status handler channel counter 46681
response report queue access server report access 42998
record patch queue pool error port level socket port request 47077
agent record patch agent cache 1544
schema debug metric index schema 25232
user thread channel server response schema status request field gauge user warning 77265
stream role audit counter interval metric table 32853
audit window socket debug server host field batch rollback audit warning user retry user 12075
response thread access rollback report stream cache server port warning report socket 21321
response port gauge debug timeout handler update 88999
agent response warning schema field status 66230
config index warning config pool host patch counter 86046
queue thread request value config query status request buffer error queue stream 75473
query thread query client 79549
access port token record metric audit level 75350
report error debug thread server field buffer interval counter patch module commit table buffer 52812
service commit retry query field queue host 45581
module error token request 37866
queue host patch trace table error metric 14680
update update buffer pool module rollback query interval thread queue pool session counter request 28668
window token retry session commit host record window port handler host module debug 78201
commit pool socket role port 88505
response report token audit trace 28993
channel channel counter port agent audit stream value 78566
channel token rollback interval port timeout index timeout stream 28648
debug rollback thread query counter warning pool level 59855
role level session table cache level index field rollback 414
trace commit gauge server debug audit role queue agent 83766
service channel value warning table table field index timeout interval retry record 36053
index token schema index token window 6572
record role request client handler record port buffer 41946
request metric queue audit patch 69031
cache config batch record port socket access table rollback service 76077
report status schema socket handler token field warning audit warning field 69635
error agent report record counter 55132
client handler level metric index pool commit rollback audit gauge record module gauge 76970
socket pool trace thread config patch service port 74195
metric cache handler handler error gauge field port counter agent agent client update 80820
value value update schema port window access report schema warning 627
batch trace response cache cache agent field 82686
token token socket thread module buffer client request agent value role interval batch 19903
metric stream batch retry trace warning window update session schema commit 41109
patch session queue queue update port thread session update response config 80319
role counter buffer commit buffer port thread update queue 32573
agent agent host stream 56408
query config cache module host thread agent value user value 1459
channel interval client token 59171
channel report timeout level response server query 30317
client batch request patch server error 437
field service index access thread 71339
trace commit cache error gauge 82311
access access role access module batch timeout config client config channel module 72458
timeout retry buffer agent agent query retry batch patch 34027
patch host debug field queue module request port stream commit report handler module 80297
batch token buffer error update pool session access thread record service metric report 60076
field server port error user queue schema record retry request pool record request batch 88960
value table buffer interval report service 52599
window commit schema metric rollback token config value buffer index 62254
channel module gauge host gauge handler window 44580
access trace retry stream batch response role rollback server access request 79530
role queue buffer client pool counter 56439
update module status schema response update 84346
error server cache value audit 40645
token thread gauge queue field debug service schema hos