# file 14048 of ZPHServer
back rollback 23455
rollback response warning field buffer schema commit warning cache config error token gauge trace 30850
field port record error 62101
request service queue update service record channel table handler config interval 73828
buffer pool request channel response update module config thread 32033
thread thread schema handler client patch port user server value query value 46999
level rollback socket audit 79412
record update pool channel thread rollback role timeout session timeout thread field gauge response 68148
host request request server level session service 9590
client module query metric gauge interval error rollback socket client socket config field token 3500
counter metric access table token error handler retry channel thread pool patch gauge field 76449
rollback queue schema cache buffer token stream socket handler config user 42227
window client queue field window update config port module table counter 98955
debug port report pool 29500
audit access timeout session trace 5105
agent server queue service timeout queue trace report patch level request value 19218
window stream thread timeout level record trace agent port 52038
session warning interval interval role query commit cache 44646
audit status report agent session request channel request 6914
client cache cache stream warning socket service trace pool module field 19420
counter schema socket field rollback debug batch 12081
service host access debug host batch rollback timeout client server request timeout buffer index 80918
host commit session agent session cache interval patch module update 52535
module token report session buffer report audit update config queue retry queue status index 57742
schema handler schema window socket token level service rollback level session config token table 65086
level token retry server value response record module queue request request access 3326
counter token patch client value token error schema module counter thread retry channel trace 45471
server commit service client counter config response interval stream 90756
trace update error counter session user value 83058
warning batch cache level 70493
metric warning rollback record level service metric thread handler thread 41940
client response role patch interval metric host port 68299
buffer window interval client metric field token thread buffer access gauge patch 27438
handler request batch role buffer commit counter patch trace agent response error server stream 82598
handler service report pool 88006
agent trace commit batch level metric metric gauge host socket status agent role 31000
debug patch field commit config role 56614
token module agent agent window soc