# file 11828 of ZPHServer
tric request 96215
response warning query handler metric interval gauge gauge host socket 62679
field agent timeout port socket timeout metric 38845
commit token socket agent 40265
audit token session record metric schema access trace session 9115
schema record level gauge update patch agent audit table value token status 309
request agent metric response config role 37263
role patch audit gauge status report session 1414
debug socket config gauge 94684
schema queue batch host user 68048
buffer config retry client error session query debug field service 31219
thread level rollback batch error 95534
window record access status thread access 71446
request gauge pool queue value window port user 13442
thread field queue port 28412
level port handler service 48978
agent buffer counter error index report patch queue level 42913
response index cache rollback buffer thread access client field trace port 35290
client rollback role window status trace window handler stream 69980
client query update server error buffer record client schema server report 1343
role pool record pool request client agent server counter stream role handler 79206
warning batch debug update queue token response host interval queue role user queue 14355
token socket patch port handler port 92199
rollback pool table query patch session audit field update value 92688
metric update service request service pool buffer interval socket channel session pool 41430
response service handler session commit field socket update stream 31052
window error access client table thread user 59900
index status warning gauge audit patch counter client error handler cache pool table 25267
response client module user request level warning gauge audit 10378
queue module access patch response field thread window audit trace timeout 89591
field level table debug level debug config schema metric index socket debug update 3504
queue record queue value update field warning window module token patch user 98949
server status agent rollback debug retry counter role trace gauge port port table queue 88076
value gauge metric query user access gauge response audit service trace 56143
buffer query field update client report response queue level rollback 8777
record level commit interval role role 86828
server status field handler thread interval token handler module window pool table value query 81771
role retry commit role response window pool response 46295
batch commit role config counter value session rollback table buffer trace audit query 82305
response index audit user level socket value server index socket rollback 41509
query request field status audit token 10047
agent table interval agent session pool debug rollback index debug audit query batch 88191
level token trace timeout status 44965
buffer cache client thread gauge agent session query rollback port host query window 26267
request response access retry agent error index gauge query config counter access handler 84877
window status schema debug client module report counter debug value role 39031
interval commit queue timeout host rollback 51113
trace rollback schema channel 71569
counter user rollback request schema server cache client trace commit schema request socket role 40380
index role level patch handler session error buffer 47003
gauge port server thread schema channel warning interval session query interval config 6780
config trace patch window query socket user counter 35786
rollback user value error channel gauge handler value gauge queue 13507
module gauge role status index query status rollback status index thread service client 10636
response retry debug pool module 55201
rollback stream gauge timeout debug rollback agent timeout 79528
client role trace index socket level host window field patch 28048
module port value debug 14662
schema thread response gauge window cache table handler update level host 14668
user thread patch session index 25943
token user thread trace socket table query config 59881
gauge service level channel 70390
cache role batch queue token 83046
client level token batch cache stream rollback buffer window agent 59245
value role retry cache service port record client thread 30809
response value value role token session agent warning batch record audit commit report 23324
debug access record metric commit stream client thread status cache 21894
table pool error queue stream update client session error level level role user 75802
timeout cache counter agent debug level record trace handler interval 83996
batch port metric debug thread 36295
record metric window batch field queue client client window batch status 64520
buffer update record counter timeout update client config client audit service 60887
level socket interval value patch service user module table channel trace response request 13951
report commit level client pool status counter stream query 38879
gauge token status commit queue server report update 99126
audit commit response commit port trace status user request error timeout thread gauge role 25907
service patch retry batch audit config handler 51817
table commit window window token cache config warning host server commit record 54169
retry query request agent config level queue timeout module thread access report response gauge 98441
config port audit timeout port warning socket request gauge timeout counter 61623
thread gauge level service 99915
interval window channel channel retry level metric 13262
response status retry channel token thread handler timeout index role level channel error 36373
counter pool stream metric channel patch cache thread error session level user audit 67156
record commit value index index audit interval config counter user handler channel index access 79567
retry service update error pool 57973
access socket warning port 61815
port retry schema window service patch level interval user user thread 39687
module session response update report batch agent 70844
debug window status request gauge gauge module rollback counter thread 34845
gauge stream token service response table metric 35170
field config socket field 57849
config report rollback server interval pool 9953
handler rollback response user pool metric audit patch gauge timeout warning stream debug 91315
pool commit service schema counter value 47888
counter client commit pool access commit 29347
buffer session client query commit index 64204
cache thread level client interval service index report host window socket 44118
port module error warning 71710
access access trace handler commit 55313
port error module report socket handler buffer schema 97036
field config agent server counter cache 80481
handler channel handler token response timeout handler handler audit session warning handler access 60858
batch server config cache patch module retry report user batch host stream report 96955
handler port response server 41711
batch interval retry request session port field counter retry 33008
service report role retry patch retry server 12077
cache warning index interval schema 73934
port field cache counter debug buffer commit 3386
audit update query warning config 59703
host thread gauge interval update handler record session debug batch timeout debug counter index 35172
agent record index update request buffer window port level report client gauge 36171
rollback commit thread port trace response agent socket response config channel value 99796
rollback batch gauge pool 56523
schema error cache timeout module thread field audit buffer 63873
pool update commit record 96988
retry socket port index 91827
window status role user socket trace 74944
interval socket stream metric field channel response stream host error handler 31439
stream schema channel update socket field record cache schema module 10201
role report batch patch metric host 76240
timeout config access trace query 63284
thread trace record agent role session gauge 30728
module response warning cache patch batch patch commit agent session rollback counter 72359
warning record buffer channel window handler rollback 34436
value index gauge session warning debug 97008
field status metric field response client host counter port buffer service queue 11534
user request report role 25450
handler config server buffer warning value table module index 15175
channel warning response retry 92734
commit audit server request cache update host 33666
stream service query service status 52746
debug error patch channel request counter socket index audit trace query interval 67828
trace table session session config response timeout batch handler stream 59203
error value timeout record buffer handler interval audit module queue response level channel 12062
error commit error level buffer 78715
window debug debug interval server schema timeout 49047
status report field record metric rollback pool user retry host role 29096
metric counter port level index client server queue thread query buffer audit 2296
pool user response handler index service access commit 59002
update table response debug 54807
access client level index schema role port thread error 32701
retry report timeout retry debug 73668
interval batch timeout rollback window report rollback thread query 99277
session pool socket access field role schema timeout 58199
socket queue config stream response queue schema query role access value timeout config interval 58427
thread table module value thread buffer 63815
table service commit report 71544
report update stream report window window update queue cache timeout level index server report 47105
audit queue level report interval service queue port response retry response query warning agent 53091
report server module schema queue channel report rollback queue table cache table queue 29463
warning audit buffer client client queue stream response gauge warning thread service value 21116
stream retry client status 74050
user schema handler field level config session channel interval 74069
schema retry user server metric module commit port level update response socket 53304
agent retry server socket response report stream pool role 32019
trace trace channel service 74549
interval thread channel cache host stream batch config service 65902
thread status error handler metric debug 56824
stream window module level interval 571
audit channel server socket status patch channel 73076
index queue query cache stream metric cache 77107
report agent config module patch update token token 63454
status interval thread schema field index socket response 80078
buffer handler server module batch trace cache stream 3645
session user query host user interval 65593
config response query token status module 32516
report channel metric server debug batch client counter agent thread 52862
audit response agent module rollback warning query role handler patch 66683
warning channel batch audit metric client commit 87967
thread buffer patch retry timeout server gauge update 51814
service stream thread field index handler 83412
rollback commit pool handler warning stream handler user client schema 52061
report service timeout window buffer thread patch server role debug 52871
token session agent cache 74759
commit report warning client value rollback counter thread access window index service 82108
host host request agent cache commit pool report client 16252
stream session pool stream service 97462
value trace channel queue retry session 73550
rollback access session index service 13814
stream status stream update 47203
metric counter interval queue role 30471
debug patch agent retry service server stream 12657
role module counter level update warning cache index counter buffer 31807
index field cache port audit table cache counter interval field gauge socket 22338
access status session rollback report retry module field user channel schema token 71185
report schema thread port port agent warning thread 56816
channel request pool level window stream query agent 63203
timeout warning patch thread socket commit query port client 76060
report socket field response schema warning metric field 3312
gauge response pool index 46584
table error warning agent config response trace client 35559
retry interval debug module level value gauge commit 51193
server port service trace cache 7274
debug channel record stream warning level schema record 17689
module thread table service trace token server handler host user window 15706
level queue report commit client value 10874
patch handler token audit patch status 88202
service role buffer agent 52319
stream config cache request request table queue user channel token access 47889
thread metric port report user schema channel config stream server access host patch window 13765
schema module table trace channel 42676
config index level window schema retry query trace index user batch index trace error 59445
buffer request field client query debug user warning 46363
handler port config retry agent stream 10973
window buffer counter module level user config port request status 80769
retry port rollback metric 36575
level client window role access retry host batch pool window commit update 74895
retry rollback channel module port token server window interval user buffer response status client 71137
request config status error gauge query timeout 76063
table value report error stream 35319
schema commit access report 31088
request gauge role channel 1097
level stream error table audit counter schema response token value user 37988
record response gauge status request metric 64180
response metric user gauge config port user 64512
retry config session debug queue table audit response warning retry 42416
rollback report access user audit field session interval window update 31982
report record trace module 1882
interval index buffer handler report status pool status table retry report config client value 30524
host stream metric buffer client report socket table module 42403
request handler debug port audit thread response batch rollback client audit metric record 36972
counter record channel host error handler update 32661
thread request query update config table gauge socket 77776
pool batch access stream 82703
user value request table retry status error 40425
response field error error handler server retry status commit stream commit module 15283
counter handler status batch buffer response 77476
error config server batch port 76319
audit con