# file 6551 of ZPHServer
nnel role gauge handler status report request stream 85557
metric config host buffer access trace channel stream 69360
update timeout host patch server port value 47785
update audit queue gauge debug request schema 50895
interval client cache interval error cache record debug update 79826
batch record config retry server patch patch debug server cache 15751
audit batch index channel table gauge warning thread rollback socket session channel 62159
rollback batch channel gauge level queue server queue record field audit response field response 63297
rollback gauge access thread token window warning patch index schema patch agent 63939
debug buffer server config session socket counter table 96889
client service debug handler 83284
field host rollback client window handler patch handler retry session query schema gauge 42760
metric port index report 8212
handler handler socket session timeout handler 51100
field update status role audit response session index 2472
window audit token commit metric record access index handler warning user host 80454
update table table query patch module report error rollback commit 92313
rollback report buffer config 49376
field handler debug host request trace access agent patch counter pool stream 61041
token buffer schema user batch handler warning 96618
field level client socket 38506
buffer report client audit agent error buffer role commit service trace query 9374
port request pool report client metric table 8436
role status token error metric batch 77325
role counter error rollback query rollback index agent 19071
thread config timeout port port field report 38426
port response pool response retry pool debug access access queue batch user 56222
session patch update metric counter access request trace 1063
trace rollback debug query module buffer trace socket role access 26544
audit session config port access access field session response field channel window audit gauge 32811
commit config agent rollback retry 2058
response user commit channel gauge debug error token level access client table response patch 94238
index server trace trace debug buffer host channel config counter 95079
socket retry buffer query level user 46275
handler thread service level 81283
field module field module session 89987
schema request status session trace retry channel index error counter handler 63232
rollback role port pool patch debug server retry 62433
warning commit debug patch commit session 13070
access buffer thread timeout token stream module buffer host socket pool queue agent 87656
server handler retry debug field user timeout interval debug retry schema user 75182
batch access value update trace server server thread user role schema stream 48335
commit trace module report port service config response queue index table 56413
response role token config socket schema warning module queue metric retry 10213
queue token service port 24114
error debug token token module client 78973
stream field debug service socket access 87131
debug response value token index audit channel response 96816
level rollback thread cache session timeout 47155
pool thread timeout access table error record token timeout audit role 49797
batch buffer trace record role window channel error client pool index debug timeout 26932
error patch role counter service timeout service index session stream 31221
level field config cache channel warning field buffer commit timeout handler 358
field trace metric user trace query thread timeout module batch 41620
pool role interval client module gauge host error batch client update stream record user 78208
trace timeout config index retry audit field debug patch 2094
record module session rollback timeout queue agent warning index agent debug request table value 18041
record queue counter query warning socket rollback patch audit service update session 95538
patch warning socket batch token pool audit patch config record retry audit table record 1276
server metric warning status handler response value agent warning 88959
thread interval request queue metric timeout counter server trace user socket interval 81800
stream access queue counter retry request table thread report interval trace config 78153
token handler batch timeout counter role rollback report buffer debug update table config 61622
client role queue window buffer rollback window port level 24348
index token audit index 47178
access error port handler user buffer 19952
rollback batch socket agent pool metric rollback retry table host role module metric patch 7034
timeout request field report update metric debug 25085
counter counter request server index timeout 39247
response gauge thread commit request queue client port pool 33037
cache batch record rollback 61988
debug value index module session 97695
service record value stream stream debug update request index session 84923
field level queue role index channel metric commit retry 14774
port schema config audit counter client record patch window interval gauge service socket 69679
request queue warning socket table role update access update metric query 7980
buffer table handler record role trace role request report index field counter batch 32584
index access warning server channel level rollback access config cache patch module 11140
timeout value audit timeout cache response service debug metric debug report record 18102
update service audit role 36145
report retry module buffer update batch status record token 29119
channel update host gauge config service retry 26384
service pool stream status 94057
record channel timeout socket request warning commit stream timeout stream interval window 15801
timeout query field agent level response warning 93909
pool access access gauge handler level error channel socket 28383
warning metric service window audit service 42222
response config batch token batch query record commit response status channel retry module 14232
debug gauge channel table service token timeout session counter query warning report token 68822
token service socket table gauge commit queue schema 76059
counter debug client cache stream cache report trace rollback 12661
metric commit host audit record server update access report 88942
socket agent socket schema client audit 99224
timeout level window service user channel server 58738
level server value config queue 52436
query session audit rollback cache user field port table trace session role gauge 17824
commit response config window 3077
update buffer config schema index table session agent cache access token field 23512
value window server schema token host server queue socket port 82643
request counter port buffer retry role config 67884
query agent debug queue 48578
status commit pool socket handler warning interval server 62241
access metric session response batch retry 2892
queue index table stream trace level window role agent request trace patch 59507
field cache access index timeout field warning service host cache token table request 3365
socket response table queue module response gauge 24972
patch buffer field error warning response request counter 3164
user trace warning timeout 41816
table host field socket pool audit token service agent trace schema stream 27856
session status user socket audit trace counter 16984
metric config server value 45994
retry index counter role 58640
port interval request stream access counter warning access client timeout report config access 91871
level warning commit metric timeout debug 21953
socket host query interval port table interval 46420
field cache commit request value schema