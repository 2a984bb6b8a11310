# file 23247 of QVXServer
e table request timeout value index server timeout status cache window status record 68338
level token warning field thread request server counter thread 29014
port timeout update status thread 15999
config query socket response update config error gauge module timeout stream timeout 65806
access gauge server socket session gauge commit window update commit token index error 36152
service module window counter debug pool access warning 60723
counter update pool value level 63073
module interval schema audit status record module commit retry service user field 45683
retry user buffer socket service cache counter buffer 16709
warning port update error audit module window session rollback 5745
patch value token session gauge commit field gauge 28708
request retry value module token rollback cache request request timeout batch access audit 34634
port field audit retry pool rollback record 76991
error user buffer handler role module handler module server agent 41065
config pool value cache agent audit audit value interval gauge warning session config 15845
status role value socket 34067
module token server token trace access timeout token gauge timeout debug metric buffer server 18651
pool socket patch socket query channel request user report 2130
error error timeout warning query request stream trace 55150
report queue patch gauge stream handler stream index token status channel client 97714
value query service window timeout channel 99438
client window channel thread channel token queue session session batch host 55669
server gauge buffer table config trace session service counter 38050
host host host host service service schema update host trace socket port 1539
record window queue index counter metric interval schema metric gauge update stream table counter 49814
pool agent field error queue field request commit status channel rollback stream module 64455
metric client commit batch warning 54636
handler token channel agent patch query request timeout service interval buffer client 62774
pool field config pool gauge schema window channel gauge server index 53791
index agent window batch 21877
audit retry buffer server 94456
timeout role port port socket response audit 31854
index debug role agent interval batch 10094
stream index table agent request response status config 64107
query timeout agent update status buffer update 67918
role level patch timeout 64964
agent channel host rollback batch server metric window request client interval host config token 4260
access record record role host rollback error audit handler config value retry server timeout 56087
warning timeout cache buffer retry index report table port report level pool agent 72199
rollback rollback client level error port pool 37992
token table counter module interval window audit error 351
field client agent cache 2735
agent audit buffer token session commit interval cache 82150
request status report table request host 17326
token warning metric audit 73213
window pool queue port module module 