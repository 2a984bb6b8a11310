# file 9248 of ZPHServer
est config request debug socket host socket server user access agent 76217
server channel debug gauge module queue 89509
error counter trace field request record status role field thread counter 69377
field metric debug stream buffer pool warning report interval port rollback 27054
pool value service handler interval config window buffer batch schema channel session 35508
debug host report client rollback gauge metric 64970
level role client role gauge session client update counter 49496
patch metric gauge role config handler commit 718
module record response server interval 54382
port host access buffer port query session error buffer buffer pool config debug 20877
server user trace batch 29134
report request port level 21720
service channel level value gauge field update channel 78026
schema thread status gauge agent query config client retry thread 29263
service query update token session interval 28692
retry warning host metric port session request buffer trace window 55391
rollback debug rollback level trace counter update module table session port port query timeout 91134
level index index metric table query token 31800
service pool channel rollback agent acce