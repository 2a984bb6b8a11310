# file 4245 of QVXServer
r pool patch client schema index schema error rollback channel index 94852
client value server client pool report report service rollback client 19589
level record response trace 4335
interval channel window rollback gauge metric debug audit role report report access 41904
handler user interval index field record server update metric access host timeout cache 38582
record update port error record query interval config config client update error index 35992
token table socket trace client thread thread host cache access patch table port trace 41372
commit retry update role request config status config 21796
module batch value service schema 208
response index client timeout metric service cache status 93894
index trace value rollback error field field server 53287
session window window port window trace token table audit buffer 37583
server gauge rollback interval patch 52040
role level commit channel audit port schema config token service 67101
thread handler port client socket cache commit timeout patch host user rollback thread retry 81030
host service audit queue interval session table update field interval value counter record channel 7791
pool batch counter session response session session level gauge agent 9334
metric token batch socket token report channel query retry 86540
counter trace retry channel batch timeout host field 14351
counter schema status session interval 54789
pool server user user role server error record 86037
server warning schema role schema query value 76536
trace level rollback stream trace report field error value client token 52001
schema batch report pool status access user schema response thread batch value socket 87245
record record debug patch pool counter thread thread 42654
response status query role channel warning access user schema gauge window timeout 47361
query audit rollback pool retry error field interval value 49993
buffer record host session stream host timeout response commit config window batch 46130
error host trace value query timeout table 18728
server status window response patch audit 39840
value value server report rollback port service agent channel schema metric user 70712
rollback table update port cache report status debug 19148
module level timeout stream agent 81106
batch channel user commit audit report pool metric buffer audit schema cache 55870
config module stream request table field level socket client commit 28121
buffer t