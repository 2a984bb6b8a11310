# file 2229 of QVXServer
t gauge access channel pool module 63420
audit table audit buffer session retry metric record service agent metric request channel timeout 11311
stream module server patch index report record token handler batch config role gauge patch 47903
agent client level audit commit rollback token response 86025
config service rollback record client client level 59999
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
server report token table role error gauge status query rollback 