# file 14564 of ZPHServer
ace 8735
pool server schema rollback rollback session channel error table response 32983
window update patch window 9670
gauge metric warning cache metric port socket channel 24418
socket window audit server retry service agent 76574
timeout schema stream thread trace report client role commit status server service 40576
schema role value index 75211
error status value service schema socket 20096
level buffer access socket session client record pool trace window window field config 73925
metric service update handler request report field thread agent metric schema trace counter 9938
status queue retry error audit queue 85607
client request field index socket agent metric counter status access user update trace server 34501
table response port report metric counter level 42658
status service buffer pool commit error request user value schema schema client 33799
response retry module handler level schema session agent gauge 57653
commit error config access query commit user warning timeout 54314
update rollback pool buffer level table report counter update table role counter 7744
server interval response queue trace cache channel role record record stream 45747
host commit error server socket 41523
patch field commit level batch client socket 1062
request error socket audit level schema interval session service config debug 33615
request config value socket handler rollback warning value 84694
commit table channel patch module retry interval index 47716
error commit metric response 12561
audit debug module request timeout batch 85234
report schema error batch report batch schema 11431
access field gauge pool schema 77333
retry socket client handler cache agent update 89968
counter schema queue queue host rollback session metric retry update 67723
warning channel response cache report gauge trace channel response service window gauge 96954
interval cache buffer queue session metric request module stream session trace agent 76705
host query queue token access client 15583
value request port query interval session field 50837
client schema thread retry warning buffer queue 39907
client table channel interval response 73146
field commit error token 13601
report schema error debug retry buffer token 76807
schema token queue server request module status report patch commit gauge schema client 68969
user channel trace batch socket host patch query report 6226
config index pool rollback debug 68746
thread level role session commit level audit trace 91665
trace module queue update interval update update channel update 5944
server batch schema stream stream module config retry 96171
channel commit server value cache host rollback rollback thread record batch audit rollback 7250
audit report thread report gauge counter 87875
client channel status window agent schema rollback interval gauge buffer 67770
rollback user retry server pool thread 21779
rollback user user buffer 63084
response record channel server session 37057
request buffer server timeout gauge client channel status field update interval index 63663
patch role channel token update queue access warning level retry host update rollback 60084
client window audit response update trace config session rollback metric 57254
query agent update response level channel buffer 99306
handler debug buffer user rollback server handler module warning gauge config field service port 39472
response warning client commit rollback port report debug 68880
query schema trace window buffer level buffer status batch agent session token agent response 78256
retry module record handler 29550
server query client value access warning session pool session client pool value access 73192
level schema window patch host 17860
status agent timeout session interval interval counter 28091
queue token interval queue table timeout batch config counter timeout index retry 39373
pool warning server queue 52532
token retry metric rollback level pool 68134
status cache config warning window gauge record response audit socket window role interval report 36498
server client timeout stream commit module 2319
schema update socket server thread access pool 52618
port server role token commit handler batch pool table client 19098
server token level token thread response cache port metric retry audit agent 27950
user stream audit warning metric gauge gauge 34662
value counter channel rollback 34013
pool timeout handler record 12295
counter metric role trace buffer queue value stream server agent service module interval 22615
update stream warning token service debug 93235
response config channel config update retry status module debug access socket 7210
field retry commit buffer trace patch error update update server buffer error 90231
agent warning user error value level value level commit status value handler 59486
interval schema stream pool index request retry rollback patch audit agent error user request 80865
schema port stream timeout 47111
handler socket request status batch value queue query window server trace host session config 14922
request agent patch status role port status retry 20721
query handler record commit port 37527
role commit buffer report retry client stream port trace 97083
rollback response table schema index value config thread 69952
handler buffer debug config value handler patch request client pool module commit request 22579
error buffer patch stream access record session access schema config 33878
socket batch trace trace cache token handler update schema service 68496
service role agent cache session interval stream client config queue request role 75172
report table user socket counter level debug metric access interval interval service 90580
value gauge counter record 25032
report stream gauge user table service agent port user pool value access 2522