# file 16935 of QVXServer
ule socket interval stream 25602
table client user patch response 84899
retry queue cache user rollback pool index rollback record timeout metric audit channel 25406
trace channel thread queue interval query 16479
port retry pool channel table record rollback query agent rollback request role trace 37423
metric channel report request value 60864
port gauge service buffer socket access host access 12620
commit record response level 86688
port field field channel access module trace agent channel client socket counter handler query 14436
client trace response session table metric 38344
warning debug user update timeout 58511
value retry timeout warning 14364
buffer schema client module debug module request index rollback record 85792
value thread retry service level commit cache 51004
response query patch queue module level patch buffer 45640
token report config client 34151
query field user error 66963
interval trace config server retry agent table level thread session report commit record 59974
report config access batch 33567
query report agent audit interval index stream record batch 98122
host status access interval 48714
update stream query audit warning audit cache server port query stream 27307
role retry config field agent access 47113
interval debug response client interval report trace 42311
cache audit gauge access counter server update update socket server update timeout batch gauge 84989
schema audit warning batch socket socket 18779
buffer status table socket response socket stream stream status buffer 15702
buffer role counter patch cache socket 57756
timeout interval host field response user query config user commit agent 66464
host service response update report module server gauge 5151
session level status record metric value index buffer patch cache value warning window queue 86420
user query counter agent index session token host batch timeout metric 90331
status retry batch buffer timeout 20939
error trace user value error role query table field port config request request status 25163
request server audit field token token queue 52809
trace update window rollback audit session server timeout retry value request request config 55181
socket update status session trace batch 77845
pool level request retry 23220
metric client service index interval retry report interval audit retry role timeout queue cache 94908
trace stream trace thread response client server batch buffer buffer window gauge service warning 82226
user user patch commit buffer host debug window metric 17471
value metric value window pool role role host 7886
stream field value metric 9610
record cache buffer user handler patch trace 30944
session report rollback report cache buffer timeout report token record window socket 31259
cache buffer commit gauge role debug counter role field error report cache 81739
warning trace socket cache field module error channel role buffer 97300
config schema commit schema level service retry report 77452
window warning pool role patch schema thread response token host access 17026
interval window commit gauge commit audit client module 35223
field interval client table index interval cache response service module config session 2795
response window trace metric server response schema response 2262
module value service value schema channel query 95989
index metric client rollback socket update channel patch client debug 96228
gauge commit rollback schema thread value module error thread window role commit user audit 62035
response patch stream field batch channel window field table interval access client update timeout 48865
host handler status trace gauge debug record query level client token patch update trace 2136
buffer query handler agent stream response value query client table handler 38065
cache socket counter debug debug port warning batch gauge query debug agent 36458
token table service level user field 58939
service query rollback update request response stream timeout access request queue audit field 28827
debug metric rollback gauge port 85756
client service host session patch 2714
index query warning update socket queue table audit response role window record 11005
socket queue service role role update service 39118
error schema client window module client server server 15873
user thread counter commit metric batch interval retry update table access counter user stream 48191
queue client error retry patch interval 59759
access record pool requ