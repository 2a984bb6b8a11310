# file 1485 of QVXServer
unter role table 18415
service buffer handler port channel socket rollback channel commit schema 17109
patch stream config buffer channel stream config service patch index 30080
query buffer value audit report gauge module rollback counter record record 61518
value schema patch service counter session module batch rollback 12206
warning user rollback server batch 60544
counter query socket client patch timeout 59511
status client audit access queue value table queue timeout batch response agent 34145
record schema host host server 30479
session level metric field audit stream user trace debug metric value debug patch 35032
patch rollback client rollback retry server 51966
token server gauge buffer trace buffer gauge role client field module schema 76910
level request level server batch gauge socket debug response agent warning counter field 2065
request window metric commit commit table update role config pool channel update 28691
field access update cache query window channel gauge 60496
server gauge gauge metric 72806
timeout socket trace queue user port update config 68056
token gauge service response schema 9189
config config gauge socket agent report thread request 42273
channel cache pool trace client agent server error module timeout 82849
thread response batch patch request handler user 75263
token pool session commit timeout rollback config gauge warning port gauge agent 96435
audit token service table 63099
schema queue host commit metric metric port socket query index cache client stream 30353
window buffer update error audit queue response queue field gauge stream access 48144
service record host thread agent report timeout service window host schema 73777
value report error response pool token record host 72946
update stream request rollback role field token agent 76900
level value error port 88430
trace debug session patch port field session schema 37109
rollback retry token patch queue role retry retry gauge 20092
queue debug config agent audit record metric window channel 93989
host batch cache cache host warning 83128
index access handler audit window user thread field session gauge rollback agent counter 20706
update socket report level value role stream pool agent audit access port level 62259
port table socket commit trace port role level agent table 71420
config field debug index record gauge trace stream table token status schema 65910
retry thread agent debug 99854
error table host service servic