# file 11126 of ZPHServer
evel access warning stream response token 28804
role request stream trace report rollback pool user retry 86321
timeout batch service status audit patch 20584
value service pool cache 74712
agent role retry access audit level request 61266
error access interval cache table stream report audit agent patch host 82052
table counter service thread debug thread pool handler agent debug module metric handler 35463
counter report report channel retry request session module token access patch 7005
handler field service audit 70672
user host update patch module window client 89701
metric stream channel update server query metric gauge port response patch window 66571
rollback rollback retry window metric service port agent client timeout channel host window 61377
user table request server token handler response thread window schema access trace interval 24448
query interval module service user schema 87320
config patch warning metric report field host port service window user 71873
config window timeout patch 47986
channel retry query batch config module interval query query field commit stream handler status 41770
server stream table schema table table level timeout interval socket schema audit batch warning 89963
warning report handler batch update debug access agent counter error rollback buffer response token 65070
trace value session agent debug commit window level trace level field retry 64656
agent buffer queue error server 65157
session socket retry session trace config 95358
rollback access socket error queue port session pool interval service gauge 23897
debug commit batch field token metric table index 38850
socket socket cache response index channel index debug interval queue counter socket debug service 26602
buffer thread module status request pool warning service status channel agent token role 37582
host metric service field socket commit handler 11943
debug level thread batch record patch report index queue 20578
port interval patch queue batch gauge audit level 22152
error server agent table service update 94977
server request table schema pool session channel table handler interval retry pool level patch 94124
thread audit config debug token interval handler commit metric port socket port thread 5517
index session service agent commit update config role field 9375
report channel response config rollback port channel handler 1133
audit status field schema field trace level server error patch pool stream user commit 62580
query timeout counter record field token field status socket buffer 83696
interval request interval index report token error request status timeout 6393
status access channel counter commit 81917
audit cache interval query pool server batch pool status host audit 97574
audit channel service commit config 45332
access debug counter rollback patch pool batch field warning pool session counter 97858
level server error warning session socket 92775
user stream session interval record error agent level batch schema 17646
commit gauge warning debug stream metric error stream response 8058
retry config error timeout metric table cache timeout table trace metric 70228
cache server thread update metric patch gauge access record 10365
interval counter user service rollback cache commit access request handler 3349
metric value socket rollback timeout error rollback role request 19617
retry update metric buffer counter cache pool buffer module 95345
role counter config warning retry queue pool buffer port server response 38892
schema value table counter debug status stream timeout agent interval 56112
batch buffer gauge socket schema request interval socket rollback port 62692
access query value handler window 85245
field interval service client update module 74338
patch batch client config patch session role session user 81062
access window window update query session metric service audit 50157
socket host debug table handler 29423
audit index value queue port audit request counter rollback socket field token 26733
report batch thread channel server client trace token query patch 94
server token record cache value table response host 11730
level socket client server user metric request agent server query pool 27202
user channel config access schema rollback patch client record timeout schema 9863
token socket role schema 72668
thread timeout counter response thread index handler socket 9341
token batch trace debug service client queue counter schema value timeout 91172
pool server timeout module config query gauge thread 11271
rollback access debug stream client buffer trace patch table window module 43171
queue index port agent report field interval session 61531
status warning request query interval 20860
schema index retry retry warning gauge pool buffer request server config request 59682
stream value table record socket batch interval 60943
request socket stream commit batch module access metric config role user 7903
module retry host report user 83373
channel buffer client commit access interval pool record 96518
update user query host 15568
request thread error queue queue