# file 12384 of QVXServer
lback record client client level 59999
timeout stream handler socket interval retry error thread role field 31502
level pool queue session pool service error pool counter warning query schema value 4449
gauge channel config value socket index 70832
gauge status query request 44136
error window client query window stream error level timeout thread response metric commit value 64272
module handler batch access value user pool module report socket error batch table 53506
patch field error cache metric timeout port timeout update value 85920
response update agent config commit commit channel thread timeout module 58624
rollback rollback cache response trace status config status gauge 94518
table debug socket agent module 63207
update buffer record pool role session handler user 51433
handler batch pool socket retry request update audit request response schema 12574
update handler stream rollback access request agent service access session user patch stream 89894
timeout handler record patch query patch response table port queue server 76417
port record timeout rollback module warning gauge interval module audit response 78468
table debug metric status query 16408
trace error role handler metric audit socket client schema server patch 50404
interval stream socket queue schema 14693
role trace thread warning config value debug cache server access service 73259
queue table thread host value value 82680
debug commit queue interval 97495
window schema response window update socket role interval metric handler 87174
host value port access window debug report channel level 882
response port pool error request value handler server 40004
patch cache session timeout module token index retry 75304
warning channel channel response window audit patch gauge buffer 92154
counter status token window schema host counter interval config client 59262
trace request pool update update debug server 95806
status socket session port timeout field stream trace session field report 57326
audit level report queue stream interval gauge buffer debug level 53167
cache request session debug access buffer handler commit timeout patch error 49355
stream client patch thread commit error commit metric host 28400
gauge commit audit debug query audit queue pool error config gauge host 76744
metric response role error record service debug module record retry window patch rollback access 69217
commit counter port pool interval error 91607
server report token table role error gauge status query rollback update 24582
level agent port warning pool batch update handler status handler server handler 91701
trace client update update service 48448
counter error warning socket request pool 92733
batch table request query user trace counter response port status client handler cache 80261
token rollback interval handler update patch cache debug 17907
error index counter batch buffer handler table counter 80729
role queue trace pool user module thread commit value record token 30963
update record stream table schema user handler audit window handler schema request 92962
user trace window record status commit port response debug trace socket 59264
cache client field stream pool rollback user module 30264
pool user stream status response record commit config response 52683
commit agent batch index level 83182
record schema batch counter interval timeout commit rollback agent index user error record trace 94900
retry response stream module 80140
socket port buffer stream session 88653
host buffer gauge schema gauge warning query warning user response gauge response debug 59575
level level user server client 84545
handler status table module module queue batch port warning thread server 3022
config session server retry service channel thread role update agent status index error stream 20816
rollback response server value gauge request socket handler config 89694
value debug config window update 461
interval commit port channel counter rollback audit response level 53670
counter metric pool cache update cache access update cache gauge 82249
commit thread value handler value 69105
patch commit field rollback queue session pool query request socket access 25247
field error trace record counter schema 95821
service trace access host stream report 20627
status retry user batch 8506
debug warning report record value metric handler session schema record 83701
timeout rollback error port session commit port retry schema channel request index retry queue 40004
value module pool service client commit thread agent 31792
handler timeout channel table channel response metric debug port response 79372
handler counter cache buffer audit error timeout audit session rollback update 1740
channel counter session pool commit record module interval token rollback handler cache patch query 39023
error thread patch table session trace debug module trace value response retry value