# file 5768 of ZPHServer
date debug pool 86480
warning patch thread gauge request response host module status audit patch server audit session 88721
status timeout host record debug request value 89705
value thread window service response level stream interval server 15389
socket token patch access gauge schema 91079
rollback status service pool pool index commit window stream queue response metric client 45784
request server trace query 58650
host update pool status debug 66264
update field buffer field port session interval agent table error 20701
index counter metric report pool value 36840
debug value gauge user 40916
table access trace schema audit 22060
metric client commit report audit service audit socket stream trace request request window 2630
role user field schema host handler index role commit audit report 23608
role batch record update access access metric metric query debug access retry module 45012
status rollback index status user report thread module 58798
patch token debug thread session host token commit warning warning channel table record window 63418
update error trace port debug level field 50233
table window table stream 88698
thread record queue config field 53966
thread status window buffer request thread agent socket timeout stream error status 73210
token thread retry trace rollback debug port port cache 27104
queue patch host cache client timeout 85843
batch patch table role socket retry warning session commit access module role gauge 31664
agent role rollback stream retry 8337
schema request warning value host access error host module schema level handler interval 87834
port trace status server token field thread channel thread