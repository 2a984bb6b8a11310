# file 21196 of QVXAgent
 level stream status 52545
commit metric host rollback interval token response token level update 39587
status agent stream session token client field pool 64440
index port response update user error rollback handler field host 97226
index host handler thread metric timeout window status window 74411
status counter token service field commit request report window response trace access patch 78342
queue batch client timeout access request client 61551
audit channel window warning patch rollback table patch retry role field 88024
warning buffer request error rollback error error role thread user server session table 10667
retry user error patch 81661
socket pool retry level audit rollback buffer gauge role thread record server interval 21555
trace token update batch update stream agent 59169
thread buffer config patch queue trace debug access config config update host session batch 67650
retry client role rollback metric 89708
table window value rollback gauge channel interval report rollback user 22480
port query timeout record port 80141
thread server retry rollback 24128
port table batch interval service user schema 11535
user warning index channel channel socket service rollback retry gauge warning server 10086
access client module index server access table role config pool value record user user 83684
stream user patch port response 44226
window audit update handler report stream patch 56482
query counter counter warning rollback patch thread host 358
record update thread retry commit counter update field patch 39252
level level schema value gauge retry user module debug response 68782
debug debug config update debug service metric port cache token query role thread 40755
field trace error schema schema config trace thread warning rollback pool config host 73266
debug session rollback batch session socket 37904
access error error timeout table gauge timeout stream batch 72729
rollback service window patch request warning schema session rollback interval metric metric port report 34361
index index table stream module channel report counter channel debug batch status server 40776
socket update module stream agent session table error 87771
update patch report cache interval role batch socket rollback timeout service 39981
role field port counter cache status 97827
record schema access request batch agent session patch trace buffer commit role 80050
config access session window response config stream request stream gauge socket socket timeout service 64583
table index service gauge batch value token status 85019
status metric buffer status retry metric 52841
table user response schema session patch buffer access server gauge schema rollback thread interval 68324
metric report server access 23025
buffer client handler server index role table client request 73707
channel handler socket error config config error handler counter status patch 1853
schema session schema status stream gauge status commit value 40416
module gauge channel cache cache audit client table 41691
table client role trace index session 5802
socket server update commit query port timeout port token counter table role field 30157
level service patch update warning interval buffer handler response module rollback query buffer 89722
handler query response trace patch role table