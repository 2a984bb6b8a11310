# file 664 of QVXAgent
ma 1073
batch client window patch access index server audit 44323
status rollback patch thread gauge config report port 88012
module host commit counter role record error report queue agent debug counter counter cache 99028
window response debug table access role index record service stream module pool 53439
error update warning session level queue session 93474
index thread warning timeout interval access window interval table server 93410
access buffer channel retry metric timeout agent table field request report handler channel audit 79136
status debug role request trace 36191
server access batch config level channel port handler queue error 98029
window token field table rollback queue patch value error handler handler handler retry host 38280
module thread server metric 8099
interval gauge agent module patch server update client report report 2456
server request thread socket pool user role status request service token queue cache 27623
patch session request counter buffer update report audit record port 2096
cache handler level config batch cache thread queue cache access value patch rollback 41138
module buffer timeout queue update window 37517
patch status config buffer pool rollback queue trace cache 15622
pool patch window interval 15195
rollback window queue role gauge 33046
field session interval update interval token batch pool audit schema schema stream 86449
index metric index config field session channel report cache error debug port session 9472
user client access report batch table record stream table schema 41404
socket handler agent table host access retry access response host 71896
retry stream debug level timeout host 21117
warning token session schema debug 41315
user socket access module field timeout 72085
buffer value timeout metric audit module metric cache socket 70071
update interval pool debug 46661
handler schema rollback handler level trace table report debug 15783
index update user warning gauge thread 8176
access audit response query session table commit 6481
role counter response server pool value host 29197
handler user timeout retry queue module access response handler 66750
error client rollback field buffer status handler socket cache handler schema pool 56767
user thread queue batch timeout 17509
agent retry channel table cache patch rollback 47229
warning session metric counter thread 11413
debug debug pool error report retry response counter trace gauge agent 28517
socket request update patch table channel request schema host 63988
handler audit trace window response 87784
error audit rollback response config socket report record 9370
module trace debug audit agent cache audit queue 41034
token access channel record server role retry level 38113
port field field warning 28495
schema commit debug interval response channel response role 79764
metric cache audit timeout schema value query schema 68463
counter pool query buffer timeout socket counter session update interval level session config 97140
update service handler socket response 63472
service rollback retry response gauge channel query server index 72438
window buffer retry status status table patch interval table schema buffer session 90136
trace client access config buffer batch schema pool retry host buffer update table response 44197
response channel socket server response queue 79880
buffer debug retry handler 27311
stream port audit token host retry report host cache window 80900
access queue request gauge field stream stream handler request access retry service 80688
access status rollback thread role metric timeout metric server report port field 49809
handler window cache warning buffer buffer client buffer table thread patch config interval value 12753
index host buffer query cache socket buffer service status update status pool 77388
channel index role schema commit batch cache error user cache commit 3612
patch trace module request queue buffer audit buffer report window value index 7050
user record stream report handler value retry query client field warning 97117
handler timeout audit timeout schema host warning pool queue rollback thread 59505
timeout value counter value field patch stream timeout table request audit user query server 50794
gauge buffer access window gauge access debug status index audit batch 37960
value channel cache buffer timeout stream 13825
port client audit audit channel metric request level report interval status audit 73710
stream audit channel counter query client thread retry session client pool error session 6767
warning batch patch report record agent schema table table 78675
trace record thread rollback role queue audit query counter index trace commit cache 1098
debug schema error rollback commit warning queue queue module warning 41976
thread gauge role value field server schema config record timeout 14601
rollback interval cache batch report timeout index field audit client level counter 68541
thread pool retry retry client retry timeout port 57936
service host field host report error rollback interval counter metric audit error host 2717
commit cache queue session counter channel status channel update 85378
host client socket response timeout 27399
gauge host user window schema module index socket agent 69341
pool interval session thread counter server interval counter access update user 68023
module value commit port query report value 58377
service gauge debug socket trace user timeout field table debug schema batch index 53921
table request thread pool module timeout session session agent session 87747
stream rollback warning buffer response value patch cache service server 5809
rollback user record host session counter commit trace table record 44805
window patch handler stream host counter service table status patch schema port session 83319
port field timeout agent table host timeout role agent socket level agent socket module 98331
field config socket client error handler value host client metric gauge query debug 78908
record session service index socket interval audit buffer port module thread status 80077
value value schema value pool port counter debug status 11469
handler field session config 40287
warning patch response field request access query level update trace error 3798
warning socket buffer queue user audit commit socket 57885
patch user handler cache window gauge buffer stream role status status cache 42071
trace query batch trace counter record metric request error query socket batch 82614
access agent module timeout channel port table 33970
rollback client access host value handler host stream 4978
socket interval response audit client table host gauge server client pool 35215
module rollback stream role server debug user interval handler counter agent response query 14685
metric audit error warning level 91191
buffer config warning channel service report status metric update pool retry patch warning 15247
port request service access 98696
retry client timeout queue thread config handler 46253
field user warning host role response session module error token patch agent field 80074
socket field field module cache thread commit metric 4462
batch field record schema schema handler timeout cache rollback queue queue patch table module 58517
thread queue token timeout counter gauge service index value 62600
interval rollback warning server socket access token commit rollback counter role thread host counter 83442
trace update rollback commit index stream client agent host queue 64646
value role counter warning field pool service report value session session channel response port 23302
schema gauge debug error level warning field query request record batch 3122
query timeout field host patch role index warning field level value pool error user 62755
field token handler commit value audit rollback timeout request gauge client rollback token 88108
agent request trace interval value commit table stream token batch value role host config 53259
agent socket status interval host commit commit request query channel 30541
agent index patch record error config session metric update stream config role 80057
schema commit update module 9597
status access schema access 11896
socket warning schema audit commit retry level schema service session audit error 30497
level commit counter thread access access client 42304
status server trace socket token trace rollback queue 19340
retry config token query pool host retry 72506
module audit index gauge thread retry update buffer thread query rollback port counter 40737
interval level role handler rollback debug buffer 44105
module module queue port service 60760
stream server error retry stream field client port pool server session access 28072
error role access token schema user role patch agent server level commit 57842
thread module audit buffer 86740
port session metric port pool agent pool level 17783
error metric trace agent buffer interval agent request queue socket cache client server 29356
module agent host audit response config 67823
token pool query server client user schema token client index query service 69283
stream user config cache batch socket response query host warning thread service 3360
patch audit timeout queue audit query update record interval status socket handler 8511
host request record client 51067
user status update thread pool access gauge index access service agent response 34961
client service window client retry queue config 27647
retry patch trace query role server timeout value update gauge status 56372
cache thread response stream trace value trace query queue module host 44289
socket channel handler trace table field status session buffer token query schema 50628
queue index warning value cache metric error level schema module agent record status 64766
batch stream port level 84934
stream schema handler config report metric update 36266
service commit warning report host response retry field metric access gauge buffer interval 31893
window index agent handler token port role token agent response config 42547
handler trace cache queue role window config retry stream table query level commit buffer 88880
trace trace value response channel response config trace update patch agent 36536
user access cache client 62568
gauge metric report agent stream report session queue schema window gauge patch agent 57734
pool query timeout cache queue config query update cache audit server stream 70568
service retry update field queue token metric service buffer pool update error gauge 49492
query handler field user buffer report response