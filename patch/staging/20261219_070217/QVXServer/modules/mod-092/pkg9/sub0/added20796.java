# file 20796 of QVXServer
e queue config role debug schema 14154
warning access schema cache agent 13828
table session client interval session timeout client metric batch cache 33030
gauge batch role debug interval window 4802
server interval counter session record table request report 94638
config window table commit client buffer table queue debug 2614
server socket status agent module 90379
retry field role query session response stream access error token user 90495
rollback response service agent port patch user config 75554
response port gauge commit audit response thread service level counter level role service 62207
update buffer timeout field access audit pool port commit 2497
status queue access patch retry access role 160
table thread channel schema channel retry report counter stream batch debug 39522
report record warning rollback report port rollback record rollback 58075
timeout update buffer agent value metric commit warning update value 63311
counter counter index response user field agent window host 58405
server port trace buffer rollback record 55108
timeout value commit agent value retry metric gauge socket update counter query 28840
trace response patch field field trace port port config warning counter agent 18675
pool patch debug value commit 82675
access commit rollback cache buffer server user request channel query session 66937
query socket handler patch queue status token debug access pool socket thread debug 64299
schema timeout queue socket cache debug role warning stream config commit stream 92174
value config trace status thread audit token response window pool channel timeout audit buffer 24824
socket socket host stream gauge client 86308
retry user server rollback service record index batch token batch batch 60656
retry response window retry metric value pool thread timeout value 90492
port counter module interval 79061
status value commit table cache pool record value service error access retry 79053
field report batch access host field timeout queue thread 71077
token debug handler thread 91779
value report channel cache index metric service handler 74364
rollback report queue client commit service field debug retry 68366
audit error role window user error table patch socket window service port 15547
role channel query index agent response counter batch batch interval role 86159
table module retry handler 31066
audit response module retry update token host rollback 3578
channel schema agent counter patch level client retry access 12191
table query record service access handler access port service session index session role 63188
pool field stream channel status batch retry queue port 26338
service channel patch host response queue token error timeout report 1510
queue window query request 73523
metric channel value role port update counter retry 68809
token handler schema debug module level response host socket channel config 16157
debug stream metric session record stream retry 50119
config timeout socket response 89887
access interval commit session thread update pool response request pool commit handler metric 90053
gauge index error pool response 35870
request schema response cache query queue trace metric buffer role thread commit rollback 87493
host pool channel pool token request client table role commit error host status window 5078
patch agent stream thread queue window patch session commit index debug audit buffer patch 77967
client window record counter pool queue counter pool port host queue value update 73771
query gauge batch trace buffer 57937
role token socket token status gauge table commit 76070
queue pool thread port access index level index client value host level counter port 2031
batch response session handler status update channel access value socket level agent warning buffer 62013
config thread service query agent session schema level socket interval handler channel status role 62806
value request interval window error 28548
pool pool gauge error table host pool retry gauge gauge 5486
access metric report user counter agent index access rollback error 76709
counter pool gauge field value 80635
user patch trace report buffer session handler request debug interval retry 44185
port counter audit access 80363
user response client module config patch batch patch stream 72361
audit error window queue port retry gauge level channel 26921
error response trace field host stream module 56016
module batch retry audit channel warning interval patch trace 20042
thread level record update metric request schema timeout metric query update index 13062
thread response buffer host counter trace field request report channel host timeout 15362
field audit status module update timeout field level response retry table host 30158
update access interval trace stream timeout agent response stream rollback 55100
interval index query config rollback counter warning timeout trace service rollback session metric 20787
port report cache record thread patch value warning 34031
field handler client thread metric counter 21242
service trace value level thread 77506
level field error trace trace handler access handler service report timeout debug access queue 83499
user module access level status host value batch module module gauge status 4296
error report config error table pool status timeout gauge audit 18917
counter timeout thread queue 87227
port value user token service client 48165
level error audit timeout warning socket user index 96013
warning error socket index token batch counter thread warning channel debug counter 10648
agent update role thread batch index warning value response 1887
field host trace request queue access access record debug host 75401
interval config batch window request trace session stream response socket record 13275
debug status host status patch stream patch warning index record counter retry user module 79770
response batch index report stream pool host retry port handler commit access record 88146
update module table debug session commit socket token batch host client handler stream rollback 71153
thread agent channel queue retry metric config host request client client rollback role 95501
token session counter interval host rollback token trace warning session config 38160
warning query record field error table batch warning retry 25947
retry error buffer trace request module 62933
stream window server patch batch queue response config 20573
report interval port retry rollback record request service interval audit report warning 3218
access record metric pool patch server gauge window pool response update window update 82571
warning retry cache patch host queue table 78996
client index agent thread warning handler gauge module agent rollback 22666
value server update user pool error interval level index 79456
module cache stream agent session handler status metric query service batch handler report 52594
counter cache host window field value host window index query host patch value 47903
port trace pool schema index 15674
token role retry token interval service module rollback service error module buffer thread 13461
error commit level update 87123
timeout commit config query trace 31188
table field update query 813
batch agent window warning trace port request service record session metric config channel metric 53338
status window timeout report error token agent window interval query agent counter 33001
role counter timeout client level rollback cache user role channel module pool session gauge 19684
service rollback error pool patch token patch gauge error socket 54318
token index query session server 56038
timeout update queue patch host socket interval level queue record retry service 4086
service module handler window session timeout debug thread 28082
server handler status field channel config 21412
thread counter handler token status value patch value buffer config metric 13153
interval pool request response status timeout interval index counter 10350
response role user server socket 38393
access session queue thread agent config client handler timeout handler 27127
port session rollback role field role 48879
client socket trace gauge queue agent pool port record 63355
batch window module user retry metric thread query 33763
rollback session debug handler token stream timeout window queue 13649
warning error access handler cache 96703
field queue agent debug stream audit field cache server counter query 51079
token response interval rollback update queue trace client handler cache level counter 58058
rollback index record trace token record rollback port schema counter buffer 91192
handler index config channel 75021
user record counter error thread rollback value handler 39063
host token audit window audit config agent port thread server trace level port window 77541
session audit audit thread table query 82250
response server report level rollback 55098
service query patch session rollback table client role schema host query socket response socket 76364
agent handler rollback record 8436
client request retry query status handler session 14064
error status schema handler record interval patch host cache config cache report trace debug 7297
retry counter thread timeout retry access role request 29879
commit level counter counter client channel request schema field level status error index 97573
config queue agent record stream level report access token agent trace error commit handler 68390
pool agent schema metric cache channel request 48677
update session socket port field record patch response level host query status query response 81013
host client socket request patch 1608
buffer level counter service patch error socket field 75501
audit audit thread record thread pool queue access index 54207
socket request warning socket config update 13706
handler access rollback audit socket patch pool window gauge request timeout 44541
value user retry audit thread report 98474
metric status server handler metric 92222
warning rollback access index window gauge 8795
response role record timeout 43097
agent config client user interval host buffer module handler agent 26871
value error trace commit status retry role 77094
agent status agent field error response response interval level patch token pool 97248
session timeout query window interval request batch agent user level host trace value debug 75408
queue thread cache retry debug access error 12778
report trace commit status commit trace config user 2207
gauge rollback service batch debug field warning retry metric status 28726
thread role socket gauge agent batch request interval 18473
schema report counter buffer service table audit counter schema service level channel batch retry 1822
host role value module rollback batch update handler warning 34407
patch pool request agent user token index role user host service cache stream warning 49244
port index channel socket handler module session batch error queue port 90813
module user stream counter window thread query thread cache role request socket config 95203
field pool query metric request host timeout schema module 66154
buffer agent buffer port token buffer gauge metric table 93657
counter cache commit update level socket update channel rollback 93651
stream buffer gauge rollback patch rollback field config handler 76338
update service field socket user warning handler port timeout queue 71877
user host interval window 24327
audit server update counter queue role warning rollback record user interval schema 52275
port level patch retry level client session client 89920
field handler counter batch token report value thread config trace retry 7631
report trace que