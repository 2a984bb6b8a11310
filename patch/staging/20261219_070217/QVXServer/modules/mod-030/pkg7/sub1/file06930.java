# file 6930 of QVXServer
he update report thread commit queue status socket debug 75256
request patch level handler response stream 82149
error query update gauge user config status gauge value report 75589
query metric window access record client channel warning stream audit gauge index 85736
queue rollback patch channel 63839
role session warning pool port cache gauge record agent 19829
level thread counter channel commit service error record cache access queue service 57737
query timeout record update socket config 28505
service index session debug thread commit 23768
error token request service buffer token handler report session pool field 11800
response query interval update patch timeout session query thread user batch client role 38835
buffer pool access cache window service error module index service record access metric stream 16794
field trace warning interval request query trace trace buffer access handler stream access 29976
record batch cache interval token 8213
counter trace debug metric metric stream field interval socket role field channel 95570
buffer level field access retry 44427
window user warning field channel user status buffer pool batch counter retry index 79083
error agent commit debug gauge channel token index handler server role query 14839
response gauge interval error agent client retry role 4963
patch access audit index batch thread report server record report warning handler schema 41010
session index audit handler host config update schema channel audit session retry level 10217
timeout gauge level metric response status host value counter 64017
value timeout channel interval patch thread queue access port interval host request module port 32270
service server cache value field value access role trace role config socket 82546
stream request schema commit host table 93819
handler rollback commit query warning record 53618
rollback timeout warning table socket host retry token thread index service 87787
client counter gauge role cache interval 78919
agent session client cache status 91352
error level session response stream trace 74797
cache status handler rollback batch trace value session status pool table 42432
index query report socket host role index module status field client handler retry 69492
error service queue index gauge interval warning error 57576
service request gauge window service stream 31411
socket retry index report access level config 75705
patch token warning timeout token audit handler gauge service query handler 28632
query value stream client 63765
role schema value metric query 68195
role level socket warning request cache timeout session warning 71540
timeout error response field service session module host field table patch 17734
query service debug counter thread record 74225
status query batch response client cache metric thread index field 93959
timeout queue counter client gauge channel audit error record 21506
debug interval response server value pool index record error server thread batch patch commit 25445
channel port record value pool counter audit schema trace handler schema access 60057
debug commit table metric warning timeout timeout buffer server commit table 44781
status update user port index host counter 72798
agent stream timeout response debug service host cache counter 47695
cache schema cache gauge window batch 87002
client buffer channel schema value update field access query pool handler token session interval 11594
stream channel patch stream user field config server field field query update 5481
user port window window socket warning audit 36573
debug request timeout service stream module level 64504
buffer client record record 66745
stream socket field rollback update server query module agent patch retry 67409
metric server gauge service stream 26276
user level client trace request buffer 76020
socket user request schema 70788
record window agent client response 67405
request record record status index interval service warning port schema batch rollback token buffer 66241
handler stream level error role 27497
record counter trace batch token value record commit channel module cache table client role 53765
service status request access index role module stream service trace patch 89554
record thread index token pool rollback server table gauge buffer record access 42107
retry batch access response channel retry agent field response 73348
report value rollback table report response session 45769
debug server metric token commit 69741
debug query channel server report user user port role audit level 44179
token handler warning thread field socket window config thread 69601
response window window query audit host 25476
queue debug host module agent window port batch interval stream socket cache 2646
debug stream token channel rollback window response commit counter port metric server token 18342
stream request session counter module access retry 7678
timeout host schema field role field config module commit socket 7954
handler error field service batch schema timeout handler counter query batch trace 16345
interval schema service patch interval cache level thread 81891
agent field user index record request record field request debug response query counter 53942
port warning field schema agent host thread host commit 95838
cache schema debug server trace field level status 52499
metric user module module thread query user table pool 17102
module update module user index query warning warning counter pool port server 95583
index commit debug config 37671
table retry timeout interval audit audit audit 21390
window cache access request handler token agent queue config service commit batch socket schema 60520
table patch value debug query gauge record host port 37781
trace client query response 46366
rollback debug query token field error server debug 89908
config socket access role 43501
queue client channel debug table error service error 78083
host module counter config module patch cache field response 54872
request index error cache counter level trace value query client queue 48876
index interval agent access handler 28353
token value field audit request metric retry thread host error response server token buffer 33808
value token patch batch retry record metric server token port handler queue thread 38661
cache table warning pool handler access warning field module thread report 31459
trace user record level retry status user session access commit report index 12001
handler status window error host error schema role port queue 52113
rollback retry retry port config port client retry user 43819
trace socket cache commit index interval window trace 777
agent debug batch trace stream value value batch access client 79427
queue cache thread timeout debug access channel metric 91283
port metric retry socket socket batch record 24118
value patch commit response token audit field token pool window 12199
table status cache interval client audit agent counter table interval 16515
update pool client module token 15346
agent commit error record audit 19033
level service table buffer table record field interval request 46580
buffer stream session gauge trace patch interval 51256
level level retry rollback socket port 43507
metric debug server session access window 90525
service level warning client gauge stream warning warning value level batch 25120
gauge stream token client patch user session update 14436
counter metric trace socket 99844
commit field window cache table value token field commit session queue report 30330
service audit debug session batch warning request warning value counter cache pool 68812
buffer user batch agent trace rollback socket server agent 98880
schema cache schema port access pool trace token level record server handler module 2802
config access handler thread cache host table service metric window queue rollback 63980
stream cache value update trace access error index session server module update agent cache 39542
user update response counter rollback port value stream cache level module 41557
timeout value index interval 79274
buffer response access counter config pool status 96143
window thread query server interval table cache 71271
timeout batch socket gauge client user record audit gauge user channel response report 56289
counter retry config pool timeout server rollback agent patch field record trace 31513
trace field socket value response index token channel socket thread 42918
index gauge trace session channel interval 65191
status audit host host request 8934
channel timeout token rollback metric user channel batch schema level patch socket trace rollback 57876
pool agent response table error port audit table error 95440
trace window window status interval module 95732
update port counter user 44167
stream rollback audit warning 19837
field query session patch schema cache session field warning 56498
handler debug server pool handler request channel gauge token server pool cache buffer 47736
queue stream commit service handler error status counter session update 19967
timeout report rollback session cache warning table user rollback value port 69058
cache rollback agent error error timeout token buffer gauge batch user host request query 85995
field error session service cache cache counter report audit pool debug server role 83170
config trace schema timeout timeout config patch service gauge timeout metric update batch 88598
stream service query patch config 18877
buffer socket handler field client port thread 52008
module report access token query 44040
update port window session 6721
value buffer config batch 5795
gauge response retry field module buffer gauge trace service queue 12650
pool token gauge trace queue 34993
window server timeout pool stream index query schema metric 92473
client port socket service retry user error token 58192
commit status patch error retry host table retry audit record channel client server 52887
report pool server buffer host table report gauge config 40093
counter trace access channel 13398
module stream queue session window batch 40541
queue index update patch 83435
buffer access commit timeout gauge gauge warning access channel token config 19501
level config schema session timeout value server 83260
patch retry port patch 74992
value table level error module port response commit session gauge channel commit module 7545
agent channel role handler session host report 51459
handler counter session socket port 92542
module thread interval value gauge retry batch 33288
pool thread c