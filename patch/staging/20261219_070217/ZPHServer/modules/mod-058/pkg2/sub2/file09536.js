# file 9536 of ZPHServer
ead 42870
report cache field warning debug stream table cache 398
commit window client update buffer role batch access client service 55071
port batch host update 1110
warning server metric status handler value channel stream role session rollback warning agent response 7947
patch service socket handler handler rollback module table schema cache update 67367
patch response query stream interval debug buffer table 20257
field channel channel request interval 75931
client host pool gauge value access buffer session record 6803
queue client window timeout audit rollback table response trace trace agent 62106
query gauge config access client buffer response status interval metric 17279
user query queue counter value role metric 1992
batch config field client trace thread 9575
window thread warning handler 16918
token channel stream rollback batch request timeout trace socket field debug 89456
thread retry rollback schema 70864
gauge server access query port query 79744
warning service socket audit query counter gauge interval host metric 67378
user channel rollback error trace server patch role port batch queue socket report 18944
session queue agent field update metric cache service query warning config socket record audit 66861
socket port stream host queue port audit stream 73370
timeout status client retry 71685
token request schema gauge metric cache channel patch update record patch index 1521
status value status session audit session host pool window cache 68140
server trace host commit schema index handler window record server debug patch gauge 85246
response timeout thread warning 19294
port buffer audit batch agent socket role 7512
server channel batch timeout 99442
commit table record buffer config 20448
patch status commit session audit 1677
handler level schema field client request 77105
handler schema thread port gauge thread session retry access cache user retry stream 56930
server error timeout cache audit level role handler retry channel error timeout 46974
socket field thread value request host 76245
module rollback table field field channel 42694
timeout socket trace warning value field config pool cache 57460
error role error schema gauge config 49815
request record counter level level token index user user update 51310
cache response service metric metric interval schema port index warning rollback counter timeout warning 13459
error thread service metric server response 77901
status channel timeout counter access role level 5746
stream module error access value token status buffer patch thread session metric report gauge 59117
update request rollback patch level retry session port session response stream role queue stream 44482
warning user error cache buffer audit 25740
timeout status metric host 81634
timeout batch report stream retry access 33944
service schema service level error stream metric 29114
level cache record field stream host response 66768
request session interval metric token window report channel port 98898
module window warning trace report table rollback batch update 37940
pool report agent response buffer 3210
window buffer commit pool session patch table level host token error 99752
stream schema patch level port trace pool session handler interval thread cache channel 77036
queue table config client record session 70640
error report patch stream 5837
module queue error client port update timeout port retry config error value port 76721
debug level commit role request gauge rollback metric warning record warning 78458
server response table batch thread commit interval patch buffer retry 80781
status window table retry query 73372
thread host config value patch rollback request server report token socket commit 46646
rollback update query session metric response host rollback token service module 81112
rollback interval level host token debug module stream 1683
request field warning metric request module config retry gauge 55251
request rollback handler channel token 15238
buffer socket trace port service batch client retry cache batch 42129
queue level update handler 58273
counter agent client host patch level gauge 45057
token value schema report table error patch level session interval patch 96358
patch level query metric schema value server host metric interval batch token 15890
stream stream access value access pool config 16065
port query service record stream cache server trace batch 93937
thread patch port role rollback counter error agent stream 87097
table field channel stream value thread 69070
user report handler schema agent 2449
client status warning table socket retry field status warning query stream handler batch trace 24784
queue token session pool level user gauge client 52269
config record window request batch thread batch error session status port counter 55339
module interval thread commit module 46962
handler token index service field access stream schema user interval config service rollback 24109
warning debug update stream value query config queue thread index socket 55013
table cache thread table 16024
update port cache error interval role 3682
client token trace audit response window record session thread debug handler 65437
role host access port session 87856
trace cache role counter debug 95214
request warning gauge channel window timeout role debug 58502
cache buffer window buffer token gauge session handler config access user access channel interval 38304
gauge session user counter port debug index role gauge 99691
audit response error user error interval batch config retry batch client patch audit 26554
rollback field schema schema report update handler handler user thread 50373
response level handler commit value 63598
level agent thread rollback fie