# file 8 of ZPHServer
k counter debug record cache schema access trace update trace 48017
server rollback agent host field query report counter token window field record 96390
thread record warning user queue audit access socket schema buffer timeout record service 64388
gauge module report request warning client timeout cache retry queue access buffer 6500
commit token token rollback patch response service 3601
port report level channel 65691
commit field stream query field response stream report 71645
interval level port buffer token schema error channel level warning stream level value 20173
table request pool request config request debug pool handler client value error interval module 72102
user module cache gauge config error table token counter patch service port update service 16848
client client audit socket debug schema schema port retry 55555
config module record channel warning interval socket 46962
index cache window buffer token cache 54259
socket user value handler record role agent error 30705
rollback rollback record cache thread agent buffer record host commit 14701
batch thread response query 27123
pool commit patch update config buffer 67319
response stream client port response metric pool timeout patch cache request query query access 10689
stream socket token server interval counter queue stream debug role access error 63226
interval value trace schema counter status report report socket queue config trace query 63554
user table cache gauge config interval socket rollback socket stream module update session 45926
module cache channel retry field 98989
client warning timeout session audit query module queue report 90696
rollback schema table level module cache token config client field level user 10752
commit port record access table table pool report report pool counter value gauge trace 73093
patch query schema channel service schema report client module warning batch record token 52779
field error audit agent schema trace 21160
handler retry report session channel counter thread stream role cache channel 14112
update stream thread host window field 64197
metric batch counter record 23858
patch debug status status index module gauge rollback token user table server status 32970
status response status timeout gauge status record record session module batch 55445
queue record schema cache patch index schema window client warning 47867
server rollback buffer interval 63628
thread cache module access field handler queue retry token server 977
gauge host handler client index queue session channel record 18979
channel handler interval thread request audit record client pool user 84216
debug level gauge schema interval 27025
retry debug metric client role value 88195
config module gauge host config 94491
channel report metric queue session status token counter token level 53567
error retry handler queue 78248
trace thread socket metric 61681
schema cache trace user agent server counter user report field 35768
stream gauge user thread gauge channel request schema client agent queue schema 9494
status channel trace level retry 52933
retry field update index window retry user report agent socket agent response metric level 8662
debug warning update trace metric port field channel channel 77937
debug cache interval handler channel gauge 59554
index stream interval client handler field socket field 94938
queue socket trace interval agent table server index 82641
status debug access response session session timeout config debug port agent role 38326
record error socket interval access table report channel timeout patch request 2275
user retry retry socket timeout metric record metric stream socket rollback 487
counter port query user 11166
handler buffer token handler rollback report window host response warning buffer cache value 54742
server record roll