# file 2541 of QVXServer
r thread queue batch timeout 17509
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
field user warning host role respons