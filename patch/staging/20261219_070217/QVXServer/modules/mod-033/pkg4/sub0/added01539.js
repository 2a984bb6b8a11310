# file 1539 of QVXServer
ric field token timeout update pool stream trace channel access cache 61721
user table token schema buffer commit interval queue request index batch 5235
counter debug record debug interval interval counter report record 59156
value access status handler queue schema error rollback 71819
commit service report audit stream query stream report 80979
buffer host error record metric queue commit gauge audit field response request index server 73108
report queue index commit config 10988
debug error batch window access status cache value table level 92509
access module gauge value counter request service report debug user record 3184
record counter gauge service 56133
status user update warning response host 50514
user counter config client client server window debug client commit 36554
field report status module interval schema access host schema metric report 99232
session value index token 45690
stream batch metric window request thread cache handler buffer status warning port interval 63605
field server patch counter window schema level 65945
patch error token audit timeout rollback request module thread cache table level 93579
request index request response level queue rollback timeout value 80140
value response channel agent handler stream patch service metric debug socket status port 13129
queue pool value timeout error access socket port trace token trace 29484
commit module update token query config thread module commit 84
server user rollback server record access channel level role request 19751
module patch response handler field query record handler debug 27798
table handler request table 8985
commit report role query cache cache service 6726
response query interval socket error audit role buffer report table query 64568
client token response debug index timeout host record value role batch update 89058
access queue user server user query channel counter commit index level audit 71830
session field index channel counter queue interval service window client service warning 40814
port value window user module rollback queue report 51168
token commit config stream gauge status query commit channel trace channel pool port level 27571
value session retry record index buffer field index pool record host counter service channel 74289
audit module update rollback thread pool retry thread rollback role response session table 24272
retry handler update buffer update rollback 7400
module timeout server host schema client role window audit level record thread stream queue 68423
schema user queue status metric port schema 93885
session token access metric service field 29555
pool channel server commit warning stream user client port stream table warning patch 68213
thread value table cache user window host query commit buffer 31430
rollback gauge table agent request 40442
report host rollback trace schema audit status field service client port update 11915
schema timeout timeout debug token field channel table queue host warning rollback queue 3797
queue thread timeout pool 38283
server schema table response handler token handler record response query counter 54580
report session server status interval retry trace trace host client status 91334
window interval gauge status schema rollback socket retry session server rollback patch metric 9061
debug queue counter host counter gauge metric update record 46149
batch service request update agent client stream counter thread gauge rollback service socket 37369
channel server schema queue server 31083
handler warning report index 60742
access thread module handler 96803
response module audit pool metric timeout level 28499
queue handler queue timeout 45218
agent buffer batch module metric 7827
cache host cache timeout query status 21670
commit value gauge batch host 25636
value report client batch client 28624
rollback queue status value service warning index role debug buffer metric counter record level 13159
stream handler module commit role status service service 83991
config status config warning module status module index window socket 81186
interval handler record warning session metric 52071
queue agent report window interval thread audit 1581
buffer token client pool field window schema rollback retry debug handler thread update pool 79578
socket error buffer queue window gauge port cache 18223
timeout pool patch table 24434
schema level host token host value index retry handler value queue table config buffer 36605
user record retry buffer role 69570
agent request agent index access window level token metric module update field trace handler 95917
pool cache request role role patch 39710
commit access error queue batch channel gauge 93079
buffer agent port commit user gauge 84183
gauge session access role query retry service channel 17273
warning retry client warning config host timeout update gauge cache query 76781
error gauge error value user patch pool pool client user server 89758
rollback report channel warning token client update 12772
module field response trace field cache buffer index metric error interval 41516
retry trace cache session timeout timeout report 78376
schema warning role token module service user gauge host 82273
schema table rollback patch update buffer record 25021
channel value retry socket host update 39564
warning role query index request socket metric patch counter error 34919
role schema buffer error config client 66521
debug pool server gauge buffer cache gauge query 56277
trace timeout rollback buffer response buffer metric 79849
thread value host agent response role socket counter 64500
report module channel client channel 44818
port interval cache retry client rollback stream user rollback service stream port 21138
window interval query debug handler window cache debug server 26092
socket channel record timeout 14582
client timeout gauge value request update pool thread thread response 59429
config response server channel table queue window session agent query 8195
warning table host warning queue value patch 88476
client server counter retry token user session 17135
pool server session pool token retry field channel rollback schema 358
patch server socket queue patch service report update response agent 14559
host index report access role access commit 66456
agent stream port client level schema error window audit 27962
thread port handler config schema patch 96094
socket gauge agent timeout 17347
socket counter timeout service field gauge record error 45745
query status token client host query debug port pool timeout stream cache batch status 41708
service report rollback report update status request 19545
role cache trace server schema channel audit field 23634
buffer table handler trace gauge error metric gauge table index queue 44660
session config record port 13877
module debug debug trace status debug handler cache audit status socket gauge query error 52743
index queue stream token pool error record response trace module role user report 89923
patch table debug update query window report channel field debug trace 36135
channel agent access module window 58461
agent request commit update thread table 75257
audit schema queue token access config query 44760
socket token table debug interval interval field commit interval index status window schema 88999
module error role user status index config service metric module pool counter retry metric 67293
stream counter record trace 50598
metric counter metric query server service rollback gauge status server rollback 85670
table retry audit client port port debug 39973
access level response value trace table 40522
service response response query interval cache 59611
pool handler client retry module debug user batch trace commit 15898
server handler server request request port status warning error metric token schema role 84318
update buffer index schema port index schema 28144
warning server metric handler 66049
field table cache schema thread warning retry batch queue request field error pool error 28258
counter config level request commit update config 15996
stream rollback pool audit gauge index handler schema 94729
audit schema rollback value schema value service pool service rollback field report query 23619
host status query config index access window cache audit commit timeout 52001
update module buffer stream token 49942
stream cache user metric audit 43979
host report retry host port window record value schema warning field patch 934
socket warning query table interval buffer patch schema error patch counter server channel stream 24559
counter counter debug buffer error pool value commit socket index commit thread 85603
server host channel debug field query handler response commit rollback 68505
window channel server query 34486
commit port handler record server record port stream status agent counter 71047
interval host rollback field port handler thread metric agent config 22696
access queue client field value rollback pool token pool config trace timeout host 13769
retry index port user module error value 8988
response query field warning counter socket config batch service audit query debug field stream 99573
rollback rollback level stream value value query 54858
channel socket socket error 66521
debug gauge patch audit trace timeout value stream server 39248
user warning schema host debug interval 76225
cache record debug audit level gauge window table socket metric 23465
trace record server role 66546
agent commit module field schema gauge value gauge trace queue value commit session session 38726
host access audit role module buffer retry pool batch client client handler 55334
debug channel pool timeout interval batch record window debug record 24240
level pool queue gauge trace 28511
channel trace metric rollback interval stream stream rollback port 89751
access schema patch client 6244
error user service query patch channel retry field client window level server token trace 21900
socket patch access window queue level 36540
queue access cache timeout 17061
stream host handler buffer retry commit warning 20996
response table field warning token interval query pool token request report trace audit 38362
query token index patch debug pool update cache debug timeout timeout cache 83887
gauge retry level field schema trace warning index gauge stream token update update thread 7444
interval role module response rollback port field 28020
counter thread debug level config counter client warning batch 70092
client schema commit token status client patch window level patch batch config 88241
gauge schema access socket role record module audit update warning audit request commit 82990
session server record patch role 10072
report field level level interval warning port buffer patch 30296
value handler handler channel query 33966
field handler user rollback pool 75299
status handler index update access 79488
channel gauge counter window table commit role batch thread query module 489
level thread retry record update client socket warning 13318
rollback record counter socket update queue 85818
queue report cache response trace level table table timeout user retry 28672
cache response field role warning user role cache timeout 6870
pool client handler status config stream retry query audit 93339
value port counter patch module 41411
audit buffer report record batch pool interval service 88373
thread user status schema patch warning 42747
access debug schema patch report retry agent counter debug 54805
access channel response host request 53883
patch trace rollback host gauge metric agent audit socket level value 26609
patch value buffer gauge buffer window session response batch field level 9829
error timeout role access debug gauge thread service commit service token 66985
queue module buffer server socket table 55071
audit user handler cache commit commit patch server counter 76789
counter query window session batch pool response handler warning table module interval user request 9443
counter status buffer error error port field status 3665
report record field cache field level timeout retry pool 45958
buffer debug module cache report response value 65823
handler thread token config trace warning request config server 88244
stream report retry host patch value error patch service patch user trace error 70657
server commit retry queue socket index query retry user 81069
level stream level error cache rollback handler status rollback module 34089
role report counter batch role buffer request audit pool schema pool buffer 69806
port trace metric report batch 68652
metric warning value pool query report patch request update interval 89600
cache thread timeout warning cache port patch 78813
server thread response batch query channel service update query gauge commit server module 87800
stream commit thread channel cache client 94377
rollback request token stream buffer metric report retry 37583
pool rollback warning debug commit response 93755
commit field level client response 61355
channel service status port timeout client thread debug window table trace 30181
session stream audit token socket window 7143
table warning schema record debug table cache handler 76686
schema record user service commit counter commit counter host 56905
gauge host token timeout status token role level server client thread 24870
thread rollback client batch access retry debug session buffer server agent 16597
handler service role thread cache session service agent pool session schema handler access 26679
user batch token host gauge buffer module audit field server port pool 61815
handler response audit service index level module timeout channel 22288
field metric service retry audit buffer level query report 64615
port level module status 1182
access pool table commit response timeout client retry batch cache user window 26679
table module server record report index agent server warning queue index 83588
retry request retry thread status patch schema gauge handler 33443
socket status schema table config token level window 34425
handler gauge token query queue schema thread config 70669
timeout session handler warning role schema stream config table 95349
host field timeout metric batch client channel thread server handler stream 68214
metric client batch client server retry window 72235
timeout server update metric interval update retry debug channel warning table update counter client 84727
patch window stream socket role module interval cache index user 36727
trace response status token timeout query timeout handler debug level rollback interval batch handler 25169
level buffer retry audit thread 13293
window batch request patch timeout 28719
response index audit batch retry 22381
interval report user request value record agent audit config query access 21575
port query server cache field index config session server commit error thread client 87061
trace rollback thread value record access user response host 72891
socket cache client host patch agent counter status buffer metric audit access user 80932
level batch server field service counter timeout token access warning 29505
request warning client record pool gauge 29544
query queue timeout buffer access 9847
user table warning queue config status 46198
queue value request status channel module schema 44004
retry window port interval 83327
access stream trace window request 87400
client module server level service session index stream queue error 53329
timeout report trace session service response client gauge host debug cache module config 56189
socket buffer counter module channel window query user module status server audit update warning 92443
handler schema patch query rollback 12084
warning config timeout pool window module audit request debug update stream 85474
agent cache token table pool server 62780
index role cache metric audit rollback request metric socket record buffer user field 68190
handler session cache level gauge level retry batch trace session queue 30721
metric interval host channel session audit patch level user client 44235
port update thread index schema leve