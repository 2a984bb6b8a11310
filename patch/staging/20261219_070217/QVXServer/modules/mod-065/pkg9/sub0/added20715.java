# file 20715 of QVXServer
l user 65888
debug level gauge role 75747
patch retry batch status value cache client commit 31919
thread client token table agent session field update stream metric rollback access audit server 65222
request update host handler service gauge user user request 96951
interval service metric trace session cache schema level service config 93932
trace service handler buffer host level port port token handler pool table 47420
warning schema update access 5719
retry index interval response channel update interval access 17999
gauge batch schema socket socket cache host 47359
user metric service host commit role host debug schema thread pool 51742
thread metric timeout status server counter record config debug counter cache request host host 25653
report module config timeout audit level 47865
agent schema thread field handler audit agent debug agent 73475
service token query request user query thread interval port field 55089
buffer request access access client field debug access server token response record 47152
request access window record client module batch request 98193
level patch batch agent field socket rollback trace module 63949
record timeout gauge value index status warning audit handler 6972
pool level window service audit config queue warning user table timeout service channel value 84379
config socket window config 84839
pool batch user index 46669
error service request value commit debug status channel access channel record 57000
audit error access pool commit debug server record debug session counter update warning audit 96398
batch retry buffer pool queue gauge cache socket interval schema value module 15041
thread port error update gauge gauge access batch report value schema 82592
value report report buffer pool config buffer response interval host server request index role 96269
field channel value window 12116
timeout config commit cache report gauge module request thread server debug 95501
timeout request window port response field host request server counter update commit error 79342
role user cache stream 91760
commit timeout status debug host client thread cache value update buffer query gauge 36733
response window stream query queue index window audit request session gauge 59677
role error channel cache 64890
channel response socket