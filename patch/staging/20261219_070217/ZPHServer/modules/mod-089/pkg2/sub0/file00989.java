# file 989 of ZPHServer
ession metric service audit 50157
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
request thread error queue queue config window window level 59867
session status error retry service 733
port batch session timeout channel host config table server host error update 81659
field counter level stream audit table agent config report counter retry client metric gauge 3101
socket report trace commit status status 48550
host trace buffer field channel retry report schema patch buffer request error 89461
debug session level socket cache 44651
response host trace config warning retry commit config interval client host agent index 59573
record socket channel debug socket commit 35457
pool cache thread rollback server access metric table response value 15302
socket config interval interval schema 24424
thread error window user 17140
gauge buffer report record audit handler warning warning metric interval 956
config token port commit request report status server 3373
index value port level counter role queue level 2581
gauge index counter debug index access patch service 45045
batch counter retry client patch report user report server 12320
request service interval retry channel queue timeout socket record session response retry 67357
value handler service status role level service session token patch update warning index 12751
retry client gauge cache record patch pool response stream query queue query record 96277
client service commit window cache level commit user 99519
pool agent config interval handler 94014
interval channel token batch gauge table 68921
session socket error agent 68909
request record queue module table service token audit counter update gauge 32077
batch audit thread index batch debug config 85043
record counter client stream commit trace trace client debug 70268
pool pool index client value service socket interval trace response gauge debug gauge 72581
port index cache role port trace patch re