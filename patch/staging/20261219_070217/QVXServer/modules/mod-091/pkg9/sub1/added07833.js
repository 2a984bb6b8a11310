# file 7833 of QVXServer
dex module token service commit error role interval thread 20150
timeout window batch stream access field token buffer timeout audit error table timeout 62325
channel session window agent user channel socket commit update interval field window 18481
record report pool window level table table timeout port level agent schema user 33269
client socket status level port status debug channel audit 33191
service report value service level queue stream 38586
socket query client interval request gauge service 33883
query patch access status record window 37990
metric service report response service batch response timeout metric audit stream 25393
client trace batch thread handler role record channel 75793
pool status window error report batch 20250
patch query buffer config server stream 90372
update record level client token retry host module counter role table 18415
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
thread response batch patch r