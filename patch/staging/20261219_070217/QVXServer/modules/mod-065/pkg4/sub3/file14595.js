# file 14595 of QVXServer
interval level 41217
access metric window index access rollback index socket 38619
port status metric debug server gauge value field module thread port level server session 61503
thread report thread role role 60961
counter request response gauge handler thread counter stream index config interval 4043
access interval warning buffer thread 94407
record cache debug error trace query index interval 60690
session channel server role user socket channel 46143
status interval counter trace batch 15716
counter buffer index thread record patch interval 23065
index field table service timeout module handler gauge retry update status commit thread batch 65896
interval stream debug access access socket host agent gauge buffer field trace 88354
schema field gauge table thread commit user thread trace stream response socket user 90050
record role user buffer module port audit buffer metric metric role service queue 66720
session timeout retry token gauge session record agent metric 56268
queue host module config retry stream error interval index rollback 28821
error query user server role timeout port window 56489
window trace access counter record request patch trace 97670
timeout value commit retry service channel field port patch schema debug audit access update 40139
update schema role request level thread token window user retry role 67050
request config counter update host host index audit report 61738
role agent batch token agent client 83606
response agent record client stream commit agent warning handler index value port response 74645
rollback index config channel 28152
status update record socket client audit pool server host 61851
token field level handler value record buffer request service role rollback 12205
field timeout schema commit 25975
stream table port status error 43413
value thread error audit retry retry report commit config thread window rollback role request 76462
channel response stream handler buffer 50611
service commit level service socket cache metric timeout server 22957
cache debug level timeout thread commit host counter 31967
rollback host config channel handler request index query warning level window 55587
debug handler metric metric field socket user socket host trace trace pool 49547
user warning rollback host 57691
timeout index buffer level metric patch schema 92806
trace timeout role status commit metric response 64189
timeout error level interval module trace warning query trace 9584
server agent trace module config 17183
token patch thread field report metric user trace schema pool metric retry 53709
schema port field buffer report 65820
server trace patch timeout record 78606
pool module trace retry stream handler agent 42868
role trace access rollback timeout buffer patch update role retry batch agent warning 41385
timeout token value queue 33621
response channel channel pool module host role agent debug session retry commit metric cache 31921
warning stream value server pool response table debug level retry user value config 39367
index access client host access host access 69962
access service value commit batch 27355
query level batch value agent query socket debug server role counter 61518
table cache thread socket request pool service window rollback client debug 29682
field counter window pool gauge table 64400
patch session port table module counter update 27862
report window record buffer buffer stream trace error window warning 85663
buffer table update thread metric token host service batch window value rollback batch record 26212
value server window debug queue pool gauge index pool 39716
trace commit table queue agent metric session error 36365
cache trace counter port server schema interval timeout 91073
batch index channel stream commit metric port queue error schema patch config session 22509
field host window index query status schema 10783
request stream response schema 37728
window rollback report table server port index access user 7662
batch handler socket user patch channel audit gauge field window stream status request handler 28859
handler update query token pool audit 26398
warning retry record record response 33149
interval host config token session counter user response cache stream field agent timeout 40015
host timeout record update stream handler window channel service interval update index 13894
record stream value debug client field record agent 34405
patch role token audit handler agent host client patch thread audit window value 21483
window record service commit timeout config service channel 68284
field table level timeout rollback 60362
warning audit metric role channel request module service host agent 82902
thread error error counter table 62906
timeout commit cache counter host field batch update module schema level window 91151
metric token interval table table access record query 62377
table audit warning counter record timeout host counter socket token level 90954
field response socket error patch role service channel 45174
host buffer timeout debug counter socket timeout queue report commit module 89474
response status table retry rollback record level record access user queue warning 1316
socket schema config token channel interval query stream update field token channel service timeout 42206
thread window index port port rollback 42120
socket level service buffer service timeout 64748
patch pool gauge query report debug 97024
channel role update field config thread agent response 41945
role session access field schema buffer audit metric window user 15782
table update role thread interval status value error interval token agent token report port 52240
role client user table timeout channel patch value index buffer audit 906
level session host audit timeout thread channel retry role schema queue 84872
thread warning patch error stream rollback user trace metric stream stream socket table field 55433
queue schema patch audit value 87636
client gauge counter channel report timeout pool module user channel 63770
audit stream client config channel error user interval client debug port 92745
host record config window timeout index value field interval request thread timeout server 73374
warning port value config debug report port metric status request debug table record metric 51712
record debug buffer access window 57127
query warning client error host stream error socket index value report 36367
timeout token trace update value commit retry interval trace update server audit report update 21210
buffer warning agent field request response query port metric query 7453
host session handler channel 85111
audit host role warning host response response host request timeout 99513
status session interval pool agent thread 64183
stream rollback table socket level field service server record session gauge index 34945
agent commit service audit value handler commit session field token host service stream 74409
table token port window window window config gauge schema query buffer table 55295
handler buffer channel index client agent patch channel audit batch queue value agent schema 10101
counter socket port queue timeout stream 97146
retry level user batch socket 90923
cache queue update role debug buffer client request stream 78027
session server access socket timeout pool pool cache 40142
token retry query level commit 76805
window commit cache stream query metric config rollback 46841
schema queue server rollback client warning retry stream warning host role index timeout 44159
token server timeout pool token thread level server patch 84959
stream role queue service 98730
port window module error timeout pool cache agent field retry retry buffer audit patch 58544
handler schema gauge role status host client warning service patch session port buffer 64438
handler audit port trace access timeout user 83876
token port agent server table handler cache patch audit retry 5548
agent token session agent 95050
socket interval interval error debug channel report status 11719
cache schema gauge window config rollback table 18931
pool stream index buffer schema warning status config session 30591
session config interval access service 48468
port status error table session 72916
commit level access port retry gauge record thread 60806
commit pool config field module index 20177
session access token error handler interval response socket index port value trace table 59544
trace query thread status report timeout level user audit level pool 78375
trace query user audit 14082
host thread table socket level audit response update patch gauge stream host stream channel 66764
user token warning timeout role port audit 29296
audit pool batch port record thread record commit host 67096
config index agent index host query schema warning batch service query error 19177
config batch metric service queue batch pool channel socket index commit gauge audit token 73059
service batch service counter 96719
agent index window service query timeout retry warning 34023
record port gauge socket query 7034
config response config queue report index warning metric trace report schema 93452
batch token session record host batch queue metric query warning interval update session pool 74432
response report cache value commit thread 55134
handler report client batch 94016
schema trace gauge field queue schema commit index module 29498
host sche