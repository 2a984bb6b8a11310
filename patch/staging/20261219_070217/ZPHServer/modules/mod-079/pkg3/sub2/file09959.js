# file 9959 of ZPHServer
atch agent error update queue service thread cache field socket query service batch 71934
warning counter config handler window thread 49208
update audit pool user agent index handler value token value batch 72069
table batch pool query session debug value handler trace user 86270
interval buffer agent update status record metric host 42143
field response user warning debug counter queue config server field cache 55113
user role index batch window batch query client stream 46108
schema table retry socket schema 66359
stream session commit record schema pool service client buffer query debug 11952
handler stream value error queue patch table socket channel update value 55316
timeout buffer index timeout 4763
client handler retry port buffer rollback warning queue patch request schema channel port query 49793
session report field cache batch buffer counter commit error 28347
socket error handler gauge access status service socket 90181
batch metric access field value port token 20315
stream trace token window value queue channel error schema buffer access pool warning 37106
access table warning role counter token trace agent 58552
record counter field handler audit handler 23544
counter field window thread host module query gauge counter retry 38609
user request module port buffer audit port 49093
trace gauge module channel pool patch error request window cache 14829
agent debug pool pool index handler 41087
cache trace client trace retry 92477
commit port warning stream service table 33184
rollback batch metric counter thread agent channel port cache warning patch report agent 69407
buffer level handler agent port status role field 89011
response host interval schema request interval 64792
metric report schema timeout trace cache retry cache session request token session commit trace 65265
handler port interval value interval index client cache port 17141
access port metric channel queue 23596
update counter update access debug handler error host audit debug gauge batch 4186
agent queue session level module record config batch session module 62188
audit schema debug host gauge status session 77933
commit index rollback server index field error batch counter queue pool socket host 5233
index gauge table client cache record report warning channel metric 95740
trace field session response stream service record debug report commit 62302
client counter trace table schema port 64322
table warning value value queue metric role field user commit gauge warning 49716
role agent warning agent socket value report gauge channel buffer config status field pool 8114
report module patch handler metric update stream timeout handler 89797
audit host session update channel port debug 29401
interval client agent status timeout counter field session socket module module session client 5084
schema client port commit window batch handler handler user 96610
channel role trace window module socket record level status role audit request channel 21272
table agent gauge module port host rollback warning config buffer socket 26721
thread role config timeout index stream query client 66359
retry agent audit request thread module 27647
port record service rollback session value server queue field agent service 8562
level port field counter report service trace timeout user 53318
config config stream service client handler counter config buffer 5375
retry request level queue audit schema record batch gauge 49246
field window session socket commit module module thread warning cache port stream 31984
schema status batch service session service 41956
request socket debug server counter warning status schema config commit 43091
trace client host request 63667
interval patch audit record window window user port token update 32893
window timeout metric update retry server 66623
value window warning index client service 27371
handler server status module module report buffer cache service value table commit handler host 25955
batch record user rollback 88765
update gauge update token interval channel stream server retry error handler user error session 3416
queue audit trace gauge 58243
value role audit commit client schema window interval query 40388
value stream table query config role gauge debug user socket session cache interval 31269
error service port rollback trace record response value level 66807
gauge interval access index update thread buffer table socket server commit 27054
level index token queue metric channel timeout user host service schema 32993
window config query request rollback gauge commit agent 15692
module trace query host request client response buffer index 33591
port agent queue report service module interval stream thread handler interval port socket error 45383
pool buffer commit role 13890
error retry pool timeout batch metric interval metric patch counter error field server thread 92865
trace metric metric token stream thread 41118
config update audit client agent thread batch commit config interval interval thread record 14884
handler report client module timeout request token metric 50080
token session index service handler 66157
socket interval stream table module query rollback token interval schema socket level 97563
metric table update cache cache commit port handler audit host queue 99747
value queue update request error counter metric handler 60111
client cache role batch counter channel commit debug agent rollback audit counter thread counter 12282
server user cache session counter session schema table window trace agent session user 30500
debug interval response session client queue retry timeout timeout 2693
audit role commit pool socket patch pool agent 93452
field error config thread pool trace response port record record 12520
gauge record debug metric server role commit batch metric queue query 13544
window value channel interval request handler audit role socket pool error audit trace handler 14014
field client level token port gauge host window agent query client token 8818
thread timeout token pool field handler warning record debug 25773
error batch trace record query warning interval level role service level user field 42953
update timeout trace warning metric access channel audit 10948
timeout token value window host schema user metric record debug 11885
field audit patch interval role level handler gauge handler trace 55281
metric schema value field gauge field 27521
gauge counter timeout counter error 12515
service role server query port window socket pool socket warning config warning counter 28280
request queue level client timeout patch status session module handler schema trace pool 66600
queue request debug table index user retry 74684
field socket token interval client metric module level interval 76145
patch tim