# file 20223 of QVXServer
 schema 41404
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
patch trace module reques