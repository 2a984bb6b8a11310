# file 14727 of QVXServer
24932
batch channel role handler channel 58667
debug commit channel metric interval queue gauge status 8284
window server counter token agent interval channel channel 95922
gauge channel role report report patch 98745
port warning module port batch window metric index 70094
host session channel client pool 52728
window user field server 63307
record counter channel port metric update index access agent schema 52446
socket buffer role status level role gauge socket socket buffer status 20361
config counter service table config queue batch 33057
pool cache service rollback pool window interval counter timeout 98829
retry channel queue retry buffer commit thread level warning cache table 19700
config counter server metric cache 1208
retry value service audit report 79215
trace session warning buffer table 7985
schema update server table server batch table value patch pool 73332
value timeout schema interval response thread socket 56204
retry response interval host response module update value service query 53815
update queue error batch access config index error report host server timeout service 79571
commit schema schema access 39273
server response service role socket server buffer access schema audit metric 62870
record debug socket metric agent debug 36236
server timeout level agent 4965
schema report debug agent request window timeout host queue cache level session agent error 58332
interval commit schema window timeout audit index role channel stream error token 7375
buffer field access timeout table cache commit port interval stream 15923
channel query batch stream metric buffer pool server metric window handler index host 16362
client token queue debug session patch interval access value timeout config record metric counter 30005
session value audit status 95246
socket batch schema commit buffer commit session config status retry token 64702
trace report warning status retry thread commit 96048
queue role status audit user window token service rollback 77921
record warning batch port status user user trace channel role user rollback index 24870
debug commit channel response metric debug server 46585
socket counter audit agent module token service client 95161
rollback trace trace audit 81107
channel rollback host buffer debug batch warning agent module window 71304
queue module pool value host module update commit commit trace debug counter 67028
record access batch config 73056
rollback warning handler server timeout config session client agent index handler access trace access 97570
report response module agent metric access warning field patch client 37564
query query gauge report index schema window error status session 22314
batch index stream timeout agent warning patch status retry thread pool queue schema 73884
user user counter agent value client retry service socket status buffer trace server 44795
thread batch stream level query thread channel agent request rollback str