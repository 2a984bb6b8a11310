# file 17998 of QVXAgent
ndex config service metric module pool counter retry metric 67293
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
port update thread index schema level 59923
rollback stream commit buffer field update report window queue access response window 65213
host patch metric debug module record client request request warning timeout audit user 47873
window port pool access token value role report report warning client session 78430
client counter debug user update 51221
rollback timeout agent timeout field debug table rollback timeout window audit field host timeout 33582
access buffer retry channel warning 33737
error audit table record batch module 99027
index window field batch user counter user 42158
timeout queue client server buffer buffer debug 1988
module gauge role handler 83387
audit counter status session status index field 27523
client interval request handler error thread report socket 79246
metric session field query host status channel commit batch service field 56163
index status request request table 87204
patch session table buffer timeout table debug window 66269
access service table server status 50410
gauge trace rollback thread buffer port handler value 85738
status cache rollback pool socket value 68701
query host channel index level server channel field server role 14550
session report buffer server server trace debug table module socket module access timeout module 4145
cache report thread error debug access 86091
value trace report index window index channel retry query retry service 6417
server queue host handler token timeout interval queue index query access module 79199
index retry socket config commit pool response handler batch debug interval 2515
buffer timeout table error table patch config rollback 32694
timeout audit rollback token gauge timeout channel error queue access 76612
response channel window error service service update agent debug retry server status 81912
index channel report value patch timeout 18432
metric interval service handler agent socket update queue warning cache host thread 75645
timeout query value request value port session config gauge retry request audit 81927
stream channel session retry value access 75433
port status trace value commit pool config commit commit metric 71645
debug debug thread server retry interval schema 57511
error user pool queue server window counter server status query 23392
status cache session socket value agent window trace 8445
status cache index user pool schema record config rollback counter service 7301
debug channel rollback patch timeout schema handler rollback config 21376
handler timeout handler patch cache request counter session value client service commit buffer 96461
schema schema warning port server session handler value service query status 41367
agent counter role response interval counter service access config 77794
agent record window access debug level trace module request client stream 5866
update audit gauge token patch value client 46064
commit host response client counter interval index window batch query module metric 70485
retry cache timeout server update field metric timeout 19901
schema report access access user module timeout warning 26823
module handler stream window rollback patch pool retry 92735
cache rollback index patch service commit trace host 28269
client server handler user window commit agent agent response trace error update 54574
commit timeout batch record status queue 79027
batch status handler error timeout retry index 