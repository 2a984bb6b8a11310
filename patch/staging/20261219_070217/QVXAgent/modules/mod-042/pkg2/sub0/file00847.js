# file 847 of QVXAgent

user config field cache pool 80360
error timeout status report status client table queue host interval metric 76960
audit port interval commit trace channel batch client thread rollback server 40322
error commit server debug schema patch record 66242
retry metric channel window query query 18203
config thread schema update socket thread record trace server update socket access audit 95759
queue host socket token cache retry rollback query 71267
table stream role gauge socket pool stream handler response batch patch metric level schema 29641
metric level request handler config retry gauge 83231
value record role report field agent port error buffer cache 28735
gauge audit config retry trace pool 14334
port stream metric cache channel access trace 41320
socket handler error update 31081
module timeout queue record server gauge module 89549
socket channel handler retry 3970
queue field value port module index user counter token debug buffer 76550
host metric query access interval debug rollback commit 37737
status server update retry user level window gauge socket host retry commit channel access 23166
cache server patch window retry gauge status port table value access counter 48863
queue response channel buffer host session module 99018
stream token service metric 16883
retry queue report record retry response channel role client 88200
trace role channel queue 40226
table queue audit rollback host token interval config 71317
config status rollback audit counter value field 48398
thread level table request status token gauge retry 23728
patch port agent query agent pool interval cache warning token 71832
record channel field value value warning host rollback audit value level 41902
status warning interval buffer agent 58802
index commit pool retry access query status warning thread trace window server token rollback 28514
interval batch record cache batch socket cache error schema patch index user audit 33201
retry interval thread client buffer field host 29093
audit access audit index handler token response rollback queue warning gauge value 93866
queue counter socket response socket config query 59788
metric level handler debug pool pool error schema 40551
trace field stream server error 71093
agent port level retry cache access agent session 11766
schema patch role token rollback 1841
error server queue response table agent host channel config channel request server 49157
patch response retry interval field 14909
query update pool trace handler 27958
buffer access index user service client query host channel config debug 22350
interval report commit gauge request value gauge module interval status window thread 2256
level queue socket table warning queue timeout table debug schema 85499
client config buffer error buffer error role stream stream record error 74731
value queue channel audit stream access metric 83274
rollback access window record server config rollback token rollback 44748
session gauge batch response trace handler record trace request timeout client session 56247
gauge handler pool patch level schema buffer patch thread host metric counter pool cache 7767
thread session server access 38484
status role server handler status batch thread warning queue value timeout audit buffer 32014
stream commit audit level value 3477
table port table retry response timeout audit 90818
session gauge client handler role counter index retry field warning host batch error field 82757
channel retry token update token query service retry rollback rollback 27521
cache window trace user stream user access audit 31602
interval request patch rollback channel timeout schema level service update 68819
token retry audit access record port cache 53402
gauge channel channel config handler role schema 13354
warning metric module trace thread interval gauge access server server 20607
module socket interval index cache error 51530
trace report patch stream report schema module token report handler gauge warning audit handler 96672
report session channel pool update session metric request update rollback update queue agent update 90062
patch user timeout timeout error host report host pool module 35649
agent role patch access schema queue queue socket audit server thread host 66189
response cache handler access 56744
interval record retry counter host window error response retry window buffer access 97450
module field debug session field warning config error user user retry 95817
commit port retry channel record field handler rollback record agent 36896
batch batch stream response host queue 76570
server access status window buffer channel agent audit status 88808
server queue warning retry agent batch value client access session 56357
window agent debug stream client commit status thread 79625
stream client trace window warning level status stream warning 39590
audit pool role pool buffer port schema trace 87425
service query handler schema report port error debug value port 38194
counter thread retry record channel handler stream counter socket module client level channel error 91677
counter buffer status socket config 29381
interval handler error table error update value module stream access session 54328
counter channel user counter batch request warning server host request session patch 60257
interval window query counter handler 10147
rollback level record agent warning config 3381
port patch role counter value buffer patch user 37898
thread batch access table index client window handler trace 44814
metric handler counter config interval audit trace 37412
queue config server user user level timeout schema client port trace report 52159
counter window patch query client user rollback socket 74088
session value user access report 79901
audit queue batch schema interval counter response gauge status session patch query 41410
host config token query buffer batch 49199
port report channel schema gauge thread update audit metric 28214
index metric warning debug window status client agent record buffer index trace 69513
gauge client cache query schema patch schema server handler batch retry query access 44884
commit patch retry counter warning channel config handler token report index trace cache 47828
access debug access table 48464
batch value cache token level 50934
level trace audit interval module buffer level client trace host queue 78318
session status module access warning index host window role metric stream user 35024
field counter retry status level agent schema service token update module 92311
access commit value cache cache commit interval 67841
socket handler table audit batch error batch trace field commit queue 22347
query update service thread request request response queue index audit record 91797
response user update handler 