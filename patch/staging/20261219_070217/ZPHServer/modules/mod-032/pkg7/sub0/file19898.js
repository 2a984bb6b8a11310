# file 19898 of ZPHServer
nfig host retry debug 88770
update host retry port session response socket client user 79673
debug value response schema server server index field level gauge patch socket session role 27072
query batch access access client report 16160
query table metric response debug agent request field module agent status 52116
token window commit audit role timeout warning thread access window error pool trace 13408
timeout config audit client agent buffer retry module 86583
record field access access user error module server retry 38416
handler buffer update token 62146
client queue metric session rollback module access timeout debug module window handler 63418
rollback pool warning status index gauge value client index config server buffer 59649
window request patch access 3126
batch socket gauge window update report error server warning retry schema commit role 24596
handler token queue agent rollback channel token table window audit cache access user 26807
status cache status host role counter config patch thread field value 28185
pool stream level schema request thread update value user interval metric level batch 24024
gauge channel rollback session field buffer handler gauge trace socket 12413
trace pool metric module table value report thread access field table 64114
rollback cache handler audit commit server port request table server value patch 20070
timeout channel channel warning buffer report patch stream service client value gauge 14207
query config token session field audit cache 44995
stream field request channel agent 29279
token level queue service handler 22582
host channel client audit error debug queue session index batch port 82348
role socket module handler patch user host timeout report 64229
window retry query level window socket queue thread 68386
stream audit port pool 27357
access user level retry query timeout thread port 4936
commit client index level schema role access metric service cache handler 23040
rollback update status value table index update window module session 7713
pool record cache response debug window 92496
buffer table query port server index socket server token 47402
server handler module batch audit 23388
service field service channel stream patch port error 11698
thread commit audit index host warning handler 60534
field retry debug cache table counter 95376
server thread query service handler agent 63762
debug channel value query 39402
socket host status access error gauge table error 47822
field query port role value timeout counter handler 3276
pool client retry pool patch agent gauge 3520
timeout record field trace debug gauge request session 61189
counter timeout commit handler stream client config token module 35360
thread schema level index channel handler audit client port service field 5527
host agent host trace buffer 54879
metric user role token channel index access metric report role client 56166
field response role response index server queue retry queue debug cache rollback query warning 30295
access user error rollback buffer 6227
table audit server port interval schema debug level query channel counter index server queue 40203
socket interval field status 69322
patch retry window stream interval channel window socket token thread port token patch port 68229
table counter update thread record field schema debug level 99802
queue socket timeout thread update debug retry record 81172
server record thread interval config timeout audit metric session trace 22729
user batch gauge level module cache host queue 19137
update patch token rollback gauge counter client record pool queue handler schema metric 80005
buffer token session queue role client window thread buffer cache request 54850
stream timeout pool trace patch client value agent record status buffer 14628
host server metric record socket batch thread 16021
access pool pool service patch warning window 33642
user schema channel port 51128
module debug commit report cache counter record 32357
counter warning client interval module interval interval query 67874
host stream query commit channel service gauge 40371
agent socket query timeout thread host index role handler 32166
debug thread table level stream 49237
stream queue level patch host commit debug gauge record patch access index 5160
record socket cache batch schema metric server index interval response update 40092
level thread metric index rollback pool retry request schema batch record token 87924
interval config port timeout response token audit audit retry field trace 77681
client response cache request table config user module audit gauge cache 37930
window schema socket user server 68643
cache table table role field module agent level queue service warning gauge 83164
thread timeout socket access schema retry role rollback audit debug agent 46544
role config metric query counter service queue 25543
client thread channel window field module 75447
socket error server table index metric channel 8236
buffer interval query warning stream gauge agent request host handler status 11012
handler response stream interval gauge config access update gauge buffer stream 67893
server cache report rollback error update thread counter debug trace rollback level patch 89078
audit cache debug buffer config counter retry retry trace table client batch metric 36632
config gauge status table batch interval access field role 45586
report stream record warning module timeout stream update 55920
queue role retry status 22285
error update channel record response buffer module port query role batch channel cache queue 31680
handler channel error interval host record host index field session user rollback agent 57382
agent cache table error level handler client report status 64202
value trace update report thread metric host gauge host channel level 23393
interval debug request error request patch service channel schema level host 33145
port schema batch report agent response audit report token batch token request table 37154
error update port field query interval trace status 40976
socket agent response status request cache trace status buffer user 18610
pool audit service pool token commit error port index value 87549
update user role handler request rollback queue warning config config 55723
field value host report record interval request host interval 6821
error agent rollback field update 71753
index status trace buffer batch token request metric socket error retry 63858
error stream server pool report client cache status rollback 91591
value port window buffer interval queue gauge value 7034
status error report socket user client query level session commit 38364
counter channel report host error error query report metric server query debug 81775
error metric window warning commit agent session port rollback host 83589
agent record timeout user debug 50565
role interval service user warning metric access status user agent 79320
session pool counter window port host retry schema metric commit debug 46301
interval commit port batch module pool status table user buffer 12127
config warning server session access report config level 71892
host port request table 40388
rollback table update service client request stream request service cache role timeout 32296
handler pool stream query index server query value queue audit user 36696
host counter query audit stream gauge 56144
query report access request schema field module host counter error warning role user 75976
queue field socket role request table service channel socket service trace 28183
response host service pool channel interval level handler commit handler window warning 70439
error audit service retry counter update 97170
request role server channel user window update client role interval schema port client access 79899
response thread config client session update socket stream session record token stream 21313
cache socket session commit report service 18839
batch token update status table schema pool config value schema metric metric rollback 39618
buffer buffer timeout port role 86394
socket socket agent stream counter socket status 78071
service rollback host module user stream 59172
audit module report batch patch config service table service channel 165
value socket index module buffer 4146
index table error batch 83755
session cache field thread rollback 2699
record report value rollback session query 43762
schema level interval module window rollback field index cache warning token interval cache 82269
warning client rollback retry commit query thread commit timeout 49650
rollback access queue request gauge window report commit counter host error 13255
response trace agent metric response 80249
pool config batch update trace server record pool schema 99700
record user agent counter server batch query 16319
value error port agent batch batch record stream port handler 16601
audit table timeout schema 6560
timeout client thread thread role window debug server response session query socket counter config 4171
table interval commit cache session index queue batch channel session schema update pool client 63435
request access record error query agent schema level server commit stream 67293
record update update commit port request audit debug debug host patch channel rollback report 32041
commit gauge config server port agent server port audit update handler retry commit thread 41737
patch host batch gauge field table stream cache pool warning 15162
record debug module socket index batch gauge field update error patch 99670
timeout error timeout record error patch trace value stream module schema 71645
buffer update server schema batch batch queue retry table report buffer buffer schema token 84674
socket timeout session window level 64621
warning level access config batch 41336
record patch request status socket report socket window report window role host value 83335
handler host user socket value handler 92611
thread socket field host window session queue config channel 41972
agent field session retry response buffer 10279
queue timeout warning retry buffer session status thread queue service access queue patch 72021
host interval audit stream thread host gauge server host token update level 88222
report index user commit service token value gauge access 9817
handler counter role record status window retry cache table request trace 53684
role handler query index window window agent handler index handler 30745
handler status server response warning service agent update counter cache config commit batch access 79932
status thread buffer audit report value counter warning debug 92852
status interval socket channel update interval buffer metric config access queue record 88913
warning access debug stream report cache 60014
audit batch window query report 22874
warning update warning warning access buffer port server pool gauge window error access 7224
level query schema role gauge rollback client token audit retry timeout host 20248
update field role timeout thread port host module response role query schema 70888
thread server access retry error handler config handler status agent audit token stream table 6542
session report debug interval status debug counter patch 53498
port queue audit config query user status rollback audit agent server session role 80048
access audit update commit request error config service access 37890
pool channel host request schema commit port retry client token 42819
host module request module response user cache config schema counter rollback status 97569
agent report host timeout 62069
metric audit error session report queue thread window thread interval status service 36623
table window gauge schema window error client level error rollback access session 43303
index server agent metric warning debug server retry user client response gauge 59113
trace audit retry rollback retry window socket record request handler error client config agent 24926
token thread config audit queue cache timeout counter level timeout 55710
error access config config queue batch metric timeout stream pool query user interval 28729
pool timeout role warning report query config report host host index user buffer status 51285
channel patch update audit token query host stream session rollback 5658
service audit gauge host patch retry value request window agent retry 4794
index cache response debug config level update stream error error host access 76201
socket error value counter window 60819
record access pool gauge queue audit record error access metric error counter thread queue 35227
client port channel level port socket channel error 90055
schema config session service commit trace interval gauge query 89258
agent timeout session access status port stream 1799
socket warning response user port timeout 30675
service host service session request port 15258
error thread patch level token buffer client table value level schema agent 31576
gauge token counter cache field status status request channel stream batch record role 28015
client handler commit field thread socket timeout buffer token 98555
server access agent cache patch session 55763
audit config batch timeout socket service trace socket 67873
error interval value config module timeout index request query request index client session 52290
buffer patch value handler counter record trace schema value 3292
counter commit gauge schema role commit request schema port window 29939
gauge rollback server client query module record port 84777
role client thread field report timeout index pool table access commit 50388
session response field interval 92939
queue patch response debug counter metric agent update 73698
metric update audit schema retry server timeout record channel buffer trace 26685
index query module module counter batch query index response session counter debug response service 71519
thread config error query host record user timeout 16125
pool status retry config value retry timeout thread table debug audit client warning 39811
table level agent stream token host query batch agent 88733
warning config audit query client buffer timeout audit table status 98888
rollback level patch host service 62132
batch commit stream port gauge report 23783
queue rollback queue server gauge 36884
host socket audit gauge 54290
channel thread table thread module value token pool handler response timeout handler queue 63560
config config gauge token session error user 20555
gauge audit timeout access config status level audit status window buffer debug 76632
retry timeout report counter agent field report patch commit 18833
config report update agent commit rollback config interval schema queue handler port 43905
port schema module commit 53147
socket session timeout client window patch channel 83178
socket warning schema schema request schema commit buffer rollback client field service config 97966
report session access debug window audit 44440
table query thread response agent interval pool schema query response port 9647
timeout error report port request stream agent 37398
gauge update metric buffer rollback window timeout user warning audit commit response 40773
query table batch window token pool status 89999
token batch cache report schema level socket stream 62509
rollback gauge timeout queue counter retry 38665
channel schema index value gauge agent level thread buffer rollback port index error 99903
port module gauge config schema report value host retry rollback retry warning token module 48727
client retry index access token handler debug status buffer cache role retry token 61902
record gauge rollback audit table counter value query schema metric error queue 38864
pool interval thread session schema rollback host request role request queue 72957
record index record pool record schema agent debug buffer 17283
service thread field record update cache gauge socket thread debug 68227
audit session role response 17869
query record patch session response field timeout 1553
retry handler patch batch audit commit 62795
trace value update trace table 92728
role interval warning stream 20234
service retry query warning field counter queue server value socket session service client session 99173
service timeout record socket batch trace metric warning user port value host response 97913
queue commit trace patch retry debug handler agent record gauge status 17125
pool request config cache audit client query error user access 22285
host batch access counter query 74967
window token user interval request report session service 23658
access pool cache token token rollback query module response 82782
patch token response window 8703
access gauge session index gauge handler 28151
interval server thread buffer cache user timeout handler patch 13723
cache report port session patch schema config value user 10963
port server trace timeout timeout counter socket window client host role interval update 66190
request record error agent host table query server handler socket audit 55113
trace commit batch user channel batch rollback trace module queue cache role port 29728
client timeout rollback trace service user channel status 21833
status report channel query token index metric interval record update rollback request 78661
agent host gauge access level batch table counter audit config 74656
audit handler index rollback user 26963
socket session index trace table commit batch module gauge stream thread 35923
channel batch handler cache debug query token agent user response 73911
stream trace warning user query warning counter role report 49303
window schema timeout report config query session 56900
response thread audit client port service role index 54584
config channel request socket window retry 66806
rollback handler trace batch window service window config audit field metric batch retry 7825
user timeout thread index 94598
record update record window token config response 47686
server cache batch channel audit record retry agent trace level schema retry index 13484
channel metric error channel cache update service 6935
debug buffer trace value module config port port value server schema 81604
level schema role warning thread counter level request host 55707
window pool audit queue buffer user counter counter trace token metric trace cache commit 84793
level report thread pool report schema thread trace stream host error counter metric 94623
socket pool metric server module queue gauge audit access 6654
error request agent request field timeout table report value token port host channel 78913
warning client audit window query 6944
table handler level user 63279
access update level server role record 60865
stream pool debug access error debug counter queue config response retry batch metric access 9381
debug query trace update index channel table 89014
role role agent host thread commit cache warning response handler warning port 64698
query host channel channel rollback record module audit access server field response window config 75689
access host role index pool socket trace 43105
buffer patch cache warning channel level patch pool error 44129
retry client host socket table commit service stream 21230
pool access retry config 70232
window role window rollback 12693
stream cache counter tim