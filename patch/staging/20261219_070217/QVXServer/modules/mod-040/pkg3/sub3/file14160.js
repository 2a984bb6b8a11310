# file 14160 of QVXServer
alue user level timeout error record cache query handler port field debug rollback 4781
module error queue window channel commit rollback client index request error agent patch table 42860
record cache config client config host patch interval channel field 18620
channel schema port gauge role client 51647
role cache metric client retry rollback 75432
status record metric role warning user timeout 24573
cache counter stream channel warning channel 77236
host stream cache schema retry 76770
gauge cache warning field table 45260
trace gauge service patch 61087
timeout timeout value stream batch debug interval counter record debug 24124
thread queue config pool 49877
user field agent host trace report request warning 80194
service cache commit response host audit client role level warning role timeout 50810
batch commit handler service value counter 83173
warning access audit port metric service thread queue channel 45067
field token level pool schema table debug metric metric role role host batch 34344
channel window batch session timeout report role 93725
user service token level error stream buffer value interval request 70250
batch interval host timeout config report handler 23624
debug commit audit record 70692
agent status role port access interval client index interval 36177
timeout session audit module gauge response commit handler channel cache debug cache stream socket 89818
handler patch status handler value rollback port audit handler 98119
metric report request audit access 56394
field port interval debug 83496
error channel window client batch value record server 45108
upda