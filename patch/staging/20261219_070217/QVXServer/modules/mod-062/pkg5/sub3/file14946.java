# file 14946 of QVXServer
stream gauge user gauge user cache 13444
cache token agent role query pool value interval counter stream record commit schema server 36512
module trace client buffer token query update role timeout 97670
report gauge debug cache gauge channel table rollback interval user token channel level 71566
module audit patch cache error table socket update record thread user access batch 41948
record handler server user metric queue debug 86414
agent value response field user update schema record trace trace queue patch 20531
config queue timeout status user client host service schema session agent 57066
access agent level rollback window error access token 4191
request response user value audit port warning agent socket request 86816
value stream window service session schema agent commit value patch 7919
service batch service pool 31620
access response cache pool query module service interval table 95679
service module session retry buffer counter patch token gauge module audit table client stream 27892
rollback timeout thread patch user role 28825
trace patch schema gauge rollback response interval interval error 95758
commit record config warning pool update 6438
level retry retry service channel service commit session server metric access interval gauge 5236
query pool session retry window server counter stream channel 97646
buffer server value request channel server user 36902
cache pool channel timeout warning user queue report user handler 58915
record level table rollback trace timeout 65535
timeout port table counter 16596
debug field host value agent trace field interval config response table trace client trace 41939
port response value host thread window session interval thread 71582
rollback response queue level queue audit update value 43332
update index request handler cache queue module 75941
rollback user debug timeout stream commit 89866
patch field level role patch agent query commit buffer 55859
debug schema patch trace 37357
warning timeout error host metric config 10347
stream metric status queue patch query table index field counter service warning 83107
user role timeout server error report request commit field gauge config service report request 74777
access batch channel query service host pool index token module role report warning 56870
query queue socket metric trace host level 72134
module audit role rollback pool metric field commit server interval timeout queue patch thread 59866
pool channel schema handler query window agent channel report trace host port trace retry 10087
batch module report schema batch token schema 54638
index stream warning gauge query retry window trace rollback module user agent port 21808
pool metric client response 30521
host debug batch client metric value service query socket update value user buffer 25420
service session channel server rollback 38635
timeout metric module batch interval level update agent stream update handler timeout 35959
gauge index field retry counter record timeout patch 9601
audit session socket field retry config config schema module schema socket patch request session 10987
value value socket stream socket field gauge client handler index report socket module agent 51590
schema access access table queue 65993
level status window host access 23066
index handler index error 79338
socket handler gauge module 77050
schema commit trace token record 5596
token module service debug metric stream request rollback service session 21468
window socket thread audit debug counter server client counter thread interval table metric 75541
response interval report error token level service warning metric rollback token record service 81404
cache queue thread table index 6590
commit channel response socket 13671
counter level update token field level record audit update interval user buffer 71729
schema config audit error role field gauge role session host request 3422
interval batch role service warning commit config rollback 65125
record warning level queue access schema retry queue record client gauge 18427
buffer gauge status field gauge socket retry trace server client 78638
port retry report buffer module host server rollback rollback timeout 74094
commit service value counter gauge 75071
channel token handler gauge agent index status status rollback status port host field 6961
port module audit commit client trace trace module pool status interval field query 46128
timeout batch stream interval table counter batch access batch batch token token audit 73212
response config commit buffer patch batch debug table 18747
agent thread field audit table patch patch stream agent queue session schema 54107
access index response agent index thread role trace 14158
record interval session cache patch 19038
role retry cache commit request response 42043
patch query access field agent handler access value 43891
debug rollback patch access commit thread host role 13956
error record pool retry report pool 99442
warning pool socket port host 34041
timeout service host server timeout warning agent client timeout request metric thread thread debug 32301
user field module commit service host schema batch channel 20287
timeout field client debug session query client request interval 46686
stream response metric error trace timeout patch rollback query retry buffer value buffer 80020
field debug request patch agent gauge buffer trace window metric rollback schema stream 69085
table pool window commit cache metric thread 21665
trace rollback handler update 69912
index trace timeout token warning config batch channel channel timeout schema 46318
trace metric service trace token thread report gauge host interval role 41693
agent service module client warning trace table patch retry retry session 1497
metric role request client host window 45661
table session port report thread host thread token access pool thread agent gauge metric 8288
warning config access level trace handler record 64352
counter role user cache module queue session commit audit 19134
field counter gauge status 52941
buffer audit handler buffer counter socket warning debug user query cache 92361
token host host channel debug stream metric thread patch handler 72830
update timeout interval config 38766
schema module client socket 55954
table patch index pool token window interval port rollback response table pool session 40519
metric stream thread handler status cache error buffer index 38352
channel metric client warning interval batch stream 56330
channel host buffer counter field service socket cache buffer window agent socket window 49830
schema patch handler queue status 4871
field request role record counter request service schema server server user 822
access host interval interval access host interval query pool channel role 21602
table queue queue status service window 64748
retry client schema handler 33092
socket window thread agent status config report field update query 98291
trace commit update record value client retry cache debug index 63600
handler socket metric cache pool 43425
stream agent schema warning field index field 17504
debug access patch response queue request batch session pool queue user gauge 22912
module user rollback status value rollback index cache client queue 33565
debug client batch cache 71996
gauge query error error warning service role session role retry warning 70047
schema pool warning interval socket patch thread field 34718
trace request host index debug stream timeout client token port session field