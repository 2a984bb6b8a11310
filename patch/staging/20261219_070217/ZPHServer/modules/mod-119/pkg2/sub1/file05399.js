# file 5399 of ZPHServer
26345
rollback commit schema agent agent trace cache server buffer commit 50384
rollback role value session retry patch cache retry host commit cache request error config 17599
counter metric agent audit 53501
error token record table queue commit request server index user table role channel 75863
audit batch stream update trace schema commit table error commit window commit channel 77938
request port port debug metric 56716
role session batch retry metric response user client channel report request 75702
query window socket token error gauge request index debug counter response counter channel channel 84236
warning stream stream interval queue update host audit thread query response record 77083
user report handler query 77582
audit gauge gauge counter metric session report batch report module 56517
request buffer handler debug channel channel commit query commit socket server handler token pool 72058
warning cache client module 2873
status batch schema table service retry audit schema config gauge queue metric 56065
table debug stream client user 46428
client socket error counter agent update 65016
cache handler field port server schema agent commit server field response queue report gauge 93126
socket role table channel agent schema role status 4429
host interval table stream socket module table field 60265
metric timeout server rollback query session metric record 61360
token role level timeout counter interval role warning record batch access rollback 23427
agent query counter update value thread index table 63696
query table queue handler value stream debug field session user rollback 36408
patch session agent trace index response server stream interval role counter host commit 66912
module counter timeout session thread update error config host debug trace user table level 12398
retry table commit handler thread queue buffer level trace 7115
schema schema role client 79970
window host channel index user warning batch interval module timeout 19393
module status patch schema interval batch 39622
record service error client request 13786
access patch module counter agent update user 56732
channel query retry warning query client schema response 7997
port role report cache record audit queue socket socket 31109
request handler table retry host field agen