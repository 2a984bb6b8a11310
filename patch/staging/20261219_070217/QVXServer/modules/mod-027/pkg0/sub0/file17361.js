# file 17361 of QVXServer
request client 61551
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
r