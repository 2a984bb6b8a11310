# file 22556 of ZPHServer
chema client 68969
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
status cache config warnin