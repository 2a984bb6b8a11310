# file 1256 of ZPHServer
 host 38280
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
service gauge debug s