# file 8286 of QVXServer
003
trace user cache window user report report 97328
user timeout audit access level session commit stream timeout client update retry buffer request 22302
value port timeout queue config debug retry 65074
schema response config counter value agent commit host report debug server channel status query 95870
batch session service handler 64468
update user commit pool rollback rollback status index window token commit update field 61487
user value module role 92548
service commit role role token 66643
batch debug index debug thread timeout error audit retry handler query window trace server 31059
commit batch field commit module service access debug rollback access 36754
report port query commit trace level schema role counter cache 46729
request error cache error warning port agent buffer level window 108
debug token service trace user window error update token 45424
commit host update index update thread thread rollback buffer field error socket 14823
thread token user request field user interval config timeout audit 11344
user status audit stream request request user role host level retry 58872
query host report batch value service index retry query 69190
cache audit module metric 88858
report retry retry server level module commit counter 83773
queue rollback handler level queue role level report window pool timeout port interval 14825
report record channel status index request agent error schema user 99892
patch module warning batch response level 60199
pool access record request thread 52300
service audit stream update warning role queue socket user patch audit server 49340
patch level gauge index interval gauge handler interval level 68597
host schema port service config cache 20043
token stream report session access trace commit service schema port 2413
access batch retry interval 27080
buffer update service retry query timeout 82669
port table response server thread patch queue error socket field module response 67510
report metric user role 89085
retry value service audit rollback access session module value table 60691
thread audit pool retry agent pool gauge metric timeout interval window 36048
window interval update report request field channel port channel commit service warning gauge 31733
session metric service value metric update channel query role status cache counter query 53618
access rollback access rollback record field trace request stream service role counter queue update 17284
query report retry pool service table commit table 22159
error pool error session value status schema 22938
schema window buffer pool debug commit window timeout interval schema 83169
handler thread debug channel warning thread value counter status trace report agent commit module 35087
request level host thread level handler cache 42263
session session query session response port report record audit socket index status error 38183
server rollback report audit role 88690
queue session config queue level 45816
audit port session session queue token window port error access audit pool debug query 78296
config service request window response commit queue 57177
gauge host response timeout user thread timeout pool request value socket retry 25065
trace debug user table cache query interval channel query commit role table report 41295
interval module port stream index user channel client buffer user timeout 83093
error cache field rollback config buffer session index update debug token thread 1165
status debug cache handler timeout table 13816
index query patch stream client stream user session port gauge timeout record 31536
session audit rollback rollback debug metric field gauge record record thread user 89895
service warning audit report schema cache query field cache interval patch channel batch 42514
metric audit commit warning value port 27298
socket agent warning rollback trace client 22687
metric pool user module window queue debug port service socket rollback report commit 51729
socket window metric window index commit gauge stream port query update buffer service commit 45692
record query queue field handler metric schema token queue 87490
schema port counter field rollback session rollback response 50557
patch stream gauge table token 15284
gauge field buffer server gauge session window error 47849
table report trace client query channel warning cache 69252
client update queue stream cache debug audit user update trace 88487
counter host field response table 60932
access access agent user update 92039
module host batch record field debug field window stream socket level host rollback request 66031
audit queue thread queue queue session buffer thread thread 31036
warning record record trace queue window window access status patch commit field value 9907
response batch socket agent schema port window pool counter gauge update 18036
port server patch query user patch 53269
record error warning level 43452
request update commit thread error host patch 92747
trace interval batch rollback client agent handler access window record 20515
field queue timeout interval rollback socket audit gauge rollback buffer 51954
index response agent server value token audit 93806
record token agent request handler host config channel client socket window 49564
metric record query update module user window batch value 76569
role pool config user warning query record buffer error user 91100
client socket thread socket table cache 60480
port token cache status stream debug metric debug queue host 36459
role batch port service port 1962
record window query counter socket query retry service queue 59842
query stream index schema counter value value config commit 75654
retry error table metric client patch rollback record stream access cache server 45501
user channel query client window commit index server warning pool audit window warning 85686
port response host warning 6758
level commit service index table service 23505
commit module report metric port queue 99219
access socket client field stream session 56357
error server queue field interval queue status debug 49697
client response response rollback 33571
trace query user window retry 57033
service buffer access access server batch metric retry port level field table 88619
role report level status socket rollback 22180
thread batch gauge service session host retry table counter cache batch socket access 62316
access update debug status queue update 52384
request table config access record query user status 26283
thread field table trace buffer report token 13019
status field buffer status interval status 51905
role pool stream batch service thread access cache queue metric buffer 74781
port response service record client table metric host warning queue request value stream audit 81812
rollback socket warning report port schema status update gauge response agent warning cache error 64043
warning module socket handler 51014
handler table metric queue 48697
record module thread query retry channel record patch server socket 81942
batch warning pool commit session session audit window retry field 30599
handler stream socket stream stream table access token pool client retry channel 26293
field socket commit error channel queue table window counter batch thread timeout rollback 48253
index schema host commit status 29944
config audit module window trace retry 55168
cache schema service socket schema service request counter 651
gauge status report commit request channel port 19276
access response timeout error level session port schema interval role host service host 35054
token counter retry stream client 1804
socket channel thread module error record handler module 59655
query window session pool 42423
client commit level pool record response response pool 33434
server thread config index batch cache warning service schema agent table 53491
batch interval status buffer schema token token client 63535
access config channel timeout trace rollback counter timeout buffer index server report 42895
handler index server agent server handler 63304
batch agent channel warning config report retry socket handler debug query thread 36668
queue debug thread index timeout module 42602
pool commit retry pool thread window 28318
socket gauge handler client 46722
retry channel value cache agent timeout pool interval thread trace token batch port 51039
warning client counter rollback debug queue metric status update thread 23687
config patch queue server 90471
channel socket value queue status user module update agent metric stream retry 66026
counter access thread port trace stream token 86619
gauge socket queue access service request level trace commit index commit 81858
channel gauge status query trace server stream session error channel 13060
rollback cache audit report 50823
module field timeout buffer stream rollback window patch query module server service buffer access 23101
pool field field host query batch record module status query 37624
level server retry session status 55779
metric socket agent access debug report query handler table interval 46294
service rollback service query timeout counter warning 53882
response debug report channel 40799
server audit metric client 75100
stream service session status level retry gauge port stream level warning counter 20457
handler access debug thread port token status 83050
request port server m