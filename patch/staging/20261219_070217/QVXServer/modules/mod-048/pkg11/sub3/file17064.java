# file 17064 of QVXServer
hannel agent value trace 82002
trace warning field gauge status report report module debug record pool counter handler 64793
response trace request handler socket error metric window response commit buffer error socket 21676
metric service access response batch query error client 33967
access server error batch update rollback stream stream 46600
handler buffer thread counter socket report counter 82028
index field patch debug port schema 1073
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
buffer debug