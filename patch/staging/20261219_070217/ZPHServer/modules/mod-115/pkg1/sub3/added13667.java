# file 13667 of ZPHServer
ion buffer 97063
server update level table socket client table report 19443
window field value stream trace host role field field gauge warning buffer server 36767
field timeout window host thread response socket access window config gauge 89567
channel request debug client record schema window interval query status retry agent report 96658
trace module role batch gauge cache cache session query table 63743
response agent thread status record channel error audit access counter 78957
port socket session request handler table value table index field role table 99623
buffer agent interval response report 4973
buffer metric queue session response 21290
config channel window metric field debug retry socket config audit warning config 27468
queue stream session handler 90818
index interval commit agent request module channel 83901
level batch trace queue config patch window server module 29910
status retry response response value timeout handler error access 65848
rollback timeout interval level stream update status queue request trace channel 38558
rollback batch server config schema metric level 11175
commit cache timeout module table config report counter retry socket gauge stream 567
session thread record batch 79392
request gauge warning field 99603
trace agent update port gauge buffer config counter 18516
token config commit pool 15138
module record debug gauge 28702
index query user pool 98788
commit host socket request pool pool request buffer error counter warning 35441
handler agent batch role access status commit rollback field audit table channel service 26015
host schema port timeout thread access cache trace rollback gauge cache client 94589
interval trace config request role record server gauge 75112
socket level response metric timeout cache field server 77487
role socket module audit channel handler retry thread module session query config module index 71863
buffer buffer window counter index interval socket audit debug metric record 22061
audit queue value status table 9454
patch batch response buffer session debug query request request rollback 46673
gauge field rollback timeout response user trace stream channel 53133
request field access channel commit retry service client counter timeout client debug 71056
audit queue warning retry counter access audit queue 22094
debug config timeout client gauge port handler agent request error record handler 51812
field error retry cache module user commit report buffer schema table 86051
config record index access update 80429
rollback stream field patch port port field role 16649
config port report config table table user rollback access server rollback retry session request 38844
batch record error stream stream field role update 88327
window channel agent trace update level metric module 57335
field request access agent status service patch pool record 68558
token gauge pool window status queue table host response commit update 49033
window field counter pool service channel pool index update role warning commit error queue 19557
service host retry config table thread level counter gauge service gauge agent server 13416
session interval role interval 54781
channel handler config session stream warning channel index gauge agent batch timeout 62790
access timeout host report 82746
cache service error schema interval service audit error value retry timeout report handler rollback 49518
level field response metric error queue metric query server batch error retry timeout 2759
commit query socket client gauge index 73047
channel service user request 54701
debug value field record counter session patch retry 64858
query timeout host stream table service service service session audit cache interval timeout 39276
pool port schema counter table gauge response counter rollback trace pool gauge 13175
session client debug update client client error stream report 21126
stream status pool warning patch status query buffer rollback field 27935
session index user window access counter access server report counter 59878
buffer rollback debug token 50672
metric config thread request table interval gauge commit client batch field 11006
index audit config client service user field trace query 69424
gauge response response module table update window 68208
audit status handler thread commit debug report commit cache retry warning 58868
service metric trace port user trace session status debug token rollback host server 83800
access socket value gauge 67743
retry gauge debug schema 57118
config counter update handler metric buffer channel 38994
handler status schema cache service level index client thread buffer client status 12878
queue table value client metric gauge level request queue 96029
host window queue metric 16364
rollback schema report handler field access counter 86445
thread service gauge audit update rollback config request session client window handler query 60733
user batch client interval batch patch access response config 2920
table trace buffer agent status window channel counter socket 6121
field stream status gauge report update 20036
gauge status token user 35993
index config token server port thread report token thread rollback 60012
update audit channel timeout agent agent value debug socket handler user 23758
gauge agent counter session record error 98851
config counter counter warning trace counter token stream 19367
error batch host response user handler error buffer 10066
metric table request batch request service token client host role rollback interval counter module 20519
cache role handler handler audit server service table service 78825
agent host metric agent server handler value pool socket pool counter config response 32128
session field timeout token session module service field handler 1903
level thread level debug role thread thread record buffer level interval status batch 55756
config buffer agent service port window trace report patch debug window client debug batch 30213
record retry client record thread field patch timeout 72477
table patch handler thread interval client status trace patch level window 30863
config retry response field socket audit role handler window 7400
index update rollback buffer buffer window thread warning counter batch batch user 5223
record cache error level report pool interval timeout patch audit rollback queue index 6532
session user gauge config config value trace timeout user 60201
field agent server session patch record batch session 99333
status channel pool patch level audit 72251
metric agent audit server batch error channel thread timeout role 52217
thread interval record channel record queue schema thread status agent server 2925
server token pool timeout index gauge token module host agent agent 54903
queue service access query handler status pool handler schema 77270
thread thread update role warning service 51973
window counter field session socket 19452
field config service service metric table handler debug access 36835
thread socket cache level stream client 25010
query buffer patch batch 43211
port debug request thread pool user 43494
status access socket audit 45516
stream audit pool pool socket rollback update host status report batch config index module 42079
record queue table table index field channel socket session pool 31504
patch stream cache server index cache token channel patch service buffer table user schema 69525
module patch port debug metric audit port warning client config client commit 78661
buffer error value agent 95817
buffer retry access counter session socket 72201
stream value patch cache audit 88536
schema value socket server index 46602
commit client agent channel level status debug counter level value 49508
batch agent client table debug error retry record 97280
client commit report update patch 18337
service access thread buffer interval server 97361
counter cache module thread 65320
audit metric metric pool config commit record client retry access 56300
interval debug field qu