# file 8197 of QVXAgent
e batch 46793
queue session table request commit 8817
metric audit session service thread 80633
debug window pool report handler port window 99232
session report retry service buffer buffer audit audit pool window 38080
request module user index audit channel commit warning field token counter record 14637
socket trace query patch warning retry 18530
rollback queue gauge report session trace cache request error queue table user host response 12135
port access commit status access response queue buffer value status 86558
socket user metric window report report field value debug 80958
agent service queue level window 58628
socket audit user counter access batch debug field session cache client update 17590
service rollback retry role error 12563
field user service query service user timeout server client 73666
batch buffer service retry interval metric patch error metric session update module retry agent 72222
batch session query handler session service index stream field 91564
config commit stream request warning index gauge field role retry value module 20569
buffer record patch level table 12648
status rollback interval batch user access server index batch agent agent retry 99202
interval trace index value status table timeout timeout counter 33340
handler agent buffer handler socket audit retry token cache 91723
server warning channel thread stream index patch host index channel counter status rollback 88065
response stream cache role error index field thread field service record 48347
buffer interval queue table rollback agent role batch user token token session socket metric 51007
commit query counter session retry 73904
agent user status warning 21152
access metric session session cache patch 14827
user error level access config record update port schema socket level debug table value 26808
table rollback report interval role counter trace patch module retry interval channel interval table 9970
socket index table status thread config timeout audit access counter commit token response cache 27699
field window metric cache host index 64661
timeout response thread stream commit retry channel client 41554
host record interval window socket status request trace channel value socket buffer 25098
cache role status stream config token field cache field schema 451
value gauge patch query trace rollback field window 99256
pool config field queue gauge role service query token 7197
patch service queue module interval thread value counter agent buffer warning gauge host 81597
interval rollback pool agent status session response status retry access table queue 87661
session buffer token window interval 54793
module error user commit thread queue client index token access host interval report socket 8540
client counter schema module session client port agent update role timeout token 70859
level channel record channel role cache module update table status cache window retry 80619
record rollback user channel table patch rollback host 45120
client window host host 91942
retry counter buffer pool access commit value timeout 76688
cache patch access request 68357
index module agent record pool client 88415
server role channel session record socket level update 4702
access index trace config session error token batch handler buffer value buffer 51689
access cache service channel channel config metric 75112
field token session socket commit commit value agent metric server commit trace 71394
thread update port timeout port gauge host service module access value queue 62733
buffer socket socket record debug query rollback retry table gauge field level rollback 77818
channel metric client pool table response retry server counter queue report report schema 49771
token stream batch role buffer service thread table role handler metric window metric 13460
index field table level rollback port trace agent counter response 46044
response table user handler port role schema status 66318
client patch token pool access update report gauge host 72398
config port error thread audit user 95192
debug token level window timeout request pool 87976
response level co