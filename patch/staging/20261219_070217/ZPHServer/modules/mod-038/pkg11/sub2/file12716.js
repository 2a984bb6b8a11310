# file 12716 of ZPHServer
ch agent commit commit schema server channel counter value 34519
response host token patch value role report gauge level handler 24428
schema port record channel 92887
report interval module channel record query module table error rollback server cache port batch 81797
stream socket batch audit record metric agent host client response token 48893
trace session server rollback channel access buffer timeout trace handler channel table timeout commit 22870
socket value handler report 98684
access queue metric query window trace schema session 4099
buffer socket host patch queue 40408
field value response timeout record field channel 53252
interval port host schema 74507
token agent level handler config 23696
agent role cache handler service window port timeout schema 53586
response module window status port rollback request access 97337
cache counter client host agent request 1555
module trace counter rollback server host debug cache 17353
interval query role audit table gauge retry channel service 86272
report record response debug queue counter metric response session service 20312
user server record gauge retry audit error 16462
user report cache access patch 77210
record patch schema status query 48604
response status client response window 5333
session query schema update record level response request 13455
host access request access counter trace socket commit window channel update warning pool 49861
port patch query user schema status queue trace handler patch update 49538
client session debug service service token agent commit channel schema token buffer counter 91898
host value patch update host level report interval counter status metric index server 1966
window session channel channel schema field host access client thread update field stream access 42392
user cache table metric index port 91474
port service request handler user channel 61649
buffer rollback request session timeout module pool value error stream index access 9916
metric server buffer rollback user response channel session session 34156
schema buffer field queue field handler 48069
agent response user warning thread handler service metric config host handler 59884
user timeout host value batch host field 37087
channel module client host query 96901
value pool warning interval 78449
commit error module channel role service client commit 17962
rollback server patch patch commit queue schema queue 60291
buffer index response index host error 67849
commit service gauge thread thread host module request 35120
audit cache host interval config commit table response interval 94372
session commit schema request patch batch port debug record 83995
pool channel config metric rollback cache cache update commit request update service value report 32934
thread window trace commit query rollback record config cache patch session 79776
gauge request index client rollback batch 45496
value warning value agent 19242
client request agent module level agent trace update rollback metric 80904
report host request table session client stream trace agent rollback 2904
metric service request trace service gauge server session thread batch schema 25679
field access warning batch field agent 37055
record commit cache access schema error commit status service socket trace 60250
pool channel metric host host warning buffer 69870
patch patch session level module module schema status 58442
field timeout token batch module rollback thread channel 15780
response request stream user session gauge field status 35898
client pool rollback report stream schema report counter interval cache error handler value 82049
trace rollback config queue session response warning channel 48883
session gauge role client config config request rollback index buffer value warning agent 24573
socket module window role value audit value status status socket port rollback agent 11473
agent response debug error schema socket field report agent audit 55098
level response handler query config host user 3709
port commit queue query gauge socket 44467
cache buffer module timeout batch role status window module user access batch schema 51684
table warning module channel config agent update update record port 40752
host thread patch index response schema status update timeout module update 12483
gauge patch schema server error queue buffer queue service audit retry 54497
handler handler metric trace debug interval commit update level request update 15055
audit host user status update client access agent counter value 74329
timeout warning channel token update 36072
handler rollback commit stream batch stream interval session report 13822
client audit metric error status module index rollback level index config session batch 7406
channel request server agent handler rollback batch 744
request port metric session 25339
queue service schema counter error 93616
audit status agent commit service schema role retry commit field 46584
interval level buffer access queue queue 10563
table schema request stream report batch debug 31315
cache warning index report handler audit level level session record agent handler pool 13056
thread server audit request patch queue request 49980
update buffer role field thread interval handler metric rollback port level 37387
commit patch schema patch interval batch token config batch stream gauge 12243
audit response thread socket debug patch server index update record agent level error 78924
record audit debug field client retry role debug 61421
access audit host rollback window counter socket access metric service channel query update report 41238
stream table handler user cache session error retry status debug index config client 1026
trace error patch buffer audit update counter module 74681
metric token buffer interval value channel error table report retry 82489
commit interval update metric query table 3876
server channel index status index trace trace 78413
gauge query request agent host error server table batch 13077
update service table warning retry handler port metric queue debug access channel rollback 51346
queue request handler retry service session queue host rollback retry debug 47125
value audit queue field token metric metric pool agent cache update retry 38806
stream field counter audit value retry gauge batch debug index 5462
gauge user handler session error 33177
request access status warning report patch counter 43247
debug metric rollback error gauge thread socket warning handler 17852
response gauge config queue port thread debug 18024
port stream status patch record service value error buffer value window port cache 2407
value queue counter audit value 1558
status channel pool patch 58663
socket field level response role socket record index query debug schema 85084
error agent token value timeout request request 14675
handler status index service window client pool 72528
patch error window stream config 69235
value value report window level host 63169
session buffer session module stream audit field user client agent pool handler thread value 95432
buffer client update retry port commit 4676
rollback warning channel stream query server metric schema 31364
timeout cache timeout update buffer interval thread pool module request cache 73629
queue socket value thread module retry cache client cache pool 57835
token batch server report server commit 71303
commit patch socket metric module table thread batch timeout 4339
debug commit interval rollback value rollback 17322
audit gauge status counter timeout session debug trace rollback audit 5891