# file 6548 of ZPHServer
 index patch access request debug index value record server service error 78306
client metric agent user batch patch user thread 49338
index field session table queue config agent value audit pool thread error retry 59055
access service field table field server warning field client 78667
port error metric index 61472
interval agent config patch error handler metric audit timeout rollback service 42837
rollback socket window update request report 27225
commit gauge host warning request 30105
cache module stream index commit client schema level handler 76230
access client level role stream host commit level pool 67293
trace audit audit audit client user config handler 30969
config patch record index 38098
gauge role channel field 42524
handler socket channel client value channel session level module metric service 48999
batch host query token module level gauge query 57065
user channel user status commit pool table window 41365
module counter cache metric channel audit agent window report 88773
access metric debug index config pool service window gauge 41753
level channel response index service interval debug port rollback handler agent 76762
pool level thread service pool audit module patch thread trace access retry cache warning 36872
level commit timeout interval 33252
patch session server client role config module error access counter queue stream host window 57500
value port module level agent agent service access module token 80944
status level batch port report response user socket service counter audit 16072
module update queue channel socket window thread index response socket table agent 66013
token client commit pool user status debug cache warning 70387
pool role warning server interval user queue service commit port index field 19545
table pool buffer access response timeout error 73302
debug warning buffer query stream warning debug server record port handler config field schema 96100
agent query status trace service host queue warning client module access client trace config 78870
window response commit index 79589
client schema index debug rollback batch warning client channel batch counter config host batch 88771
module metric report service host user client commit cache 87279
status retry metric debug interval queue level server window batch host warning 36575
session level server schema client table host audit queue config 22016
index socket thread field record role record commit record port table 32495
port patch socket user socket commit status field gauge pool queue cache 27967
cache socket metric commit interval handler socket warning retry module counter query access client 14641
metric stream agent token interval warning table queue query server 17398
socket warning patch commit report window field schema schema cache rollback module 47836
patch update host role level 21242
pool host batch request batch index query 43729
service field module status debug query schema timeout timeout interval level port queue audit 82991
service index schema commit interval queue handler host cache cache user 38537
queue gauge socket timeout batch retry schema 19150
status gauge user error stream role timeout patch user role role queue value window 74543
trace window timeout config level batch role warning role 36124
report report record buffer server update counter window access update index 84082
host service role gauge port debug record socket metric query 16368
value batch rollback metric module response record buffer access gauge debug 31225
warning user window agent user host role commit stream timeout debug role 90437
buffer retry field access gauge trace gauge user thread retry metric session port query 2204
response timeout debug index access session table timeout retry request record 59258
host client socket role user record error request buffer 56236
timeout error table rollback agent handler error role port 42388
index interval server queue rollback access counter 95469
host report cache index rollback trace socket cache port counter buffer pool batch 84413
interval socket port module config error table interval socket response interval audit request buffer 56298
cache thread index channel module client channel report client 99153
audit metric record config 92877
level table counter host port user service rollback thread 53095
request window access audit service response 18163
module thread table socket interval trace value counter patch warning patch trace index 22758
handler batch channel service interval status retry index 85903
host rollback port buffer host patch module window stream host thread client 22328
cache access token counter interval 96471
stream status channel warning patch warning channel role audit timeout level 62866
queue buffer interval schema update debug query access 37224
query response report channel queue buffer thread token window schema window queue 20110
counter metric response cache channel host role 94937
host error table service status cache role handler level metric record agent 55719
audit batch buffer role counter counter user role warning 67465
metric module patch warning metric handler value socket 9825
gauge channel handler retry schema timeout status buffer commit 68701
module debug token host error metric 5369
port gauge cache token server host 76213
patch request client patch retry rollback thread window request debug session level user 49460
report session metric field response stream 95196
patch channel access thread value retry audit counter rollback response service port commit 77959
query audit table module batch 85356
cache module table agent cache token 9068
client audit record host metric cache counter socket gauge port socket session cache query 49278
port host report debug batch client service 672
pool level value request access host status thread debug window handler client index gauge 98078
commit update status service commit status query query index handler stream 20188
thread token audit user trace counter batch patch audit interval window interval 89312
handler debug patch handler response channel window window value session 96657
timeout agent window cache server field response 35822
commit server interval value metric patch warning response 49441
client token metric agent record channel 22618
user counter metric retry interval channel schema session 33668
report thread stream patch rollback user schema 99926
metric pool thread field cache batch audit socket agent rollback buffer 72553
token pool request report cache buffer response access cache gauge 84047
thread pool patch config debug pool rollback retry table record 98479
metric thread server buffer table handler response 4949
handler error service counter timeout port queue debug 67136
level retry rollback gauge record 57402
response report agent service level 40395
record audit handler interval 73952
token rollback response timeout index metric cache commit table audit host host client gauge 62913
socket window error query query interval cache rollback user stream index report warning counter 18597
module error timeout agent value handler queue user trace 37002
interval gauge interval server response server query 6876
module buffer timeout access client error value commit trace retry interval 22344
service debug port counter value 19936
interval server commit channel response value gauge window commit schema warning timeout 88941
handler agent audit channel 99797
cache error retry channel trace port token commit retry report debug schema queue 66384
server socket retry token patch 79860
port status client user audit role report table user retry role error 95559
index query gauge pool rollback level schema gauge interval module level buffer agent 61123
access module request query user level service token thread stream buffer queue trace buffer 906
role commit debug user rollback patch update thread field user 31706
buffer schema report record role service metric server user cache user server trace module 18876
retry window socket status warning value access user query warning audit port config status 83495
timeout table module value session 71897
warning warning audit commit debug warning status error update thread queue schema host 8197
handler port session host pool socket 34016
schema level service value report gauge response server thread gauge 25310
service cache config metric socket port agent counter 19337
query rollback interval role user trace error patch port queue role agent gauge batch 79608
agent socket retry pool trace trace debug metric cache 55282
stream buffer host schema port update 83456
metric error timeout response 47611
config report audit debug table config patch user host client 63787
token client batch config timeout report host queue 57660
field gauge status warning commit client config session token socket request index metric counter 32000
session gauge status record 54503
trace update value agent server token index port table 25624
module handler socket warning warning host gauge pool counter trace 7908
level client error client table 47636
socket role window report gauge 2312
agent cache server patch response gauge request patch client status metric 35066
retry window status level patch record client 5593
access gauge audit error request counter interval pool agent gauge index request 51577
trace service patch metric warning 89841
service field table status agent pool table buffer server batch host trace index 76231
index value audit agent warning pool value access update buffer timeout 831
request trace stream level config retry index commit level batch client socket 91723
role session report retry query access gauge debug response host session report module 98379
role port index field queue commit session queue stream queue report 96293
error stream error channel pool batch config host request batch 70085
server cache thread response patch value metric debug trace 29673
buffer commit report interval 68284
pool agent thread response table report debug channel 75588
value service patch value record record interval agent pool 49686
client request stream field port 82642
gauge module token value trace status counter 22816
host gauge queue response 13712
pool role gauge thread role response error metric field metric error token 22599
audit server table query port batch update interval session cache 22861
access service window trace host gauge handler table 19298
stream gauge schema socket level gauge queue level gauge metric token 23334
channel agent counter warning stream query interval timeout field 71446
report commit retry server handler interval status handler record config debug commit thread server 7461
host value session cache client 54184
token patch metric interval token patch cache level table audit handler metric retry 75791
batch report timeout debug metric patch handler module trace trace table 76898
socket role buffer thread commit module trace warning 78181
thread socket user role status debug 81025
handler port cache table 39405
interval thread server token response query 57131
buffer index host counter index pool buffer patch interval 37324
token update trace response batch pool index stream 30497
gauge queue token host request window report update server channel port timeout 18554
level handler user window 39583
service server warning warning 80026
metric query status port interval schema counter 56060
host thread config metric value error buffer warning buffer commit module service 2309
thread value update trace server cache channel socket token metric warning socket 78439
field counter error access gauge interval agent response 52965
channel token queue handler commit audit schema cache counter 92704
config index table user 61020
queue audit session window counter field retry value retry response 14409
cache host agent trace report pool server access module thread request 78980
cache warning audit token 81648
report trace rollback socket 44168
module status table user handler response cache audit update 31211
access request value channel channel 46391
response record pool queue debug status counter 22626
stream thread update status metric level pool 84888
table session pool counter commit handler timeout pool response metric interval batch agent 35356
agent gauge request gauge error 75123
service server gauge commit server batch module user cache 70334
field pool role query handler 40791
update record record cache stream error handler user counter counter interval host agent 33034
batch stream thread field query 34333
pool cache batch report config 2996
response module queue port counter role 48321
config audit agent pool pool 94812
handler server index role user socket timeout gauge update 78860
socket socket server client pool port handler metric user stream 19069
socket queue port status host level 83648
report pool access field record record debug retry rollback client buffer gauge 32300
agent index agent interval thread retry metric host buffer level status service thread interval 95497
rollback buffer request commit cache service pool commit 98397
cache batch retry handler service rollback module agent 68062
token commit agent cache role service commit user warning record 73775
schema patch service trace table 55618
buffer debug schema stream window 45691
record counter module trace debug update report level rollback response gauge retry role queue 93269
timeout server handler status buffer window 81308
trace thread field retry 65116
error value token index thread 89969
module record index field role socket stream level index response commit 91354
response debug port schema update channel session table thread port index index 81420
query record pool interval cache 6981
window field update table query 21669
level timeout level service counter 18297
commit timeout index warning stream counter 61631
response table token patch socket index index level index handler debug 13492
module socket gauge role update error gauge buffer value interval user status gauge cache 3589
update level batch thread gauge channel agent client channel report channel 38592
handler table retry audit report query access update request server role 91624
handler role thread query patch report record status gauge request commit 17667
client service timeout host table config debug status request patch field stream buffer request 72308
client level config client response server server queue thread port 42868
request debug error handler schema role window module window 49070
trace service patch module stream client 67174
schema error thread cache rollback session timeout stream 57536
audit interval trace index 54929
buffer record record service patch 99133
pool counter response warning timeout query update record patch rollback host gauge status 54068
user field update buffer patch query config response module request status 56015
timeout value role role token queue server host record 37590
client schema audit host window 12647
module stream handler query 91726
response socket host agent cache agent report 88058
audit query schema index error service token error retry stream 81253
access role table queue update error index warning metric level 33770
timeout service rollback handler session 48010
rollback user channel rollback table trace port table update gauge counter server 26835
status index server level host socket patch window counter 39254
error value warning batch token index schema response token schema level gauge client 63144
record session warning thread request warning pool trace session 89349
query config cache thread 72715
window token level timeout 59962
token module timeout queue response user retry config interval request access record 92255
session token commit queue pool interval config agent queue timeout patch level 