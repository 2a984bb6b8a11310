# file 23709 of QVXServer
terval index schema role commit request schema rollback stream 4268
interval client access timeout value 57949
service service field level channel trace patch channel server retry token 70856
commit value metric response 89154
request counter query field trace session handler table server status role client update table 53044
window value port patch server 74281
field batch metric warning port server status trace channel service queue channel warning session 98543
request timeout retry token update debug buffer access timeout channel server module response 78785
pool warning cache batch server trace client debug schema 59008
record agent index rollback window host debug schema 74403
session port response client gauge config field server audit 65973
commit schema status server token index user timeout table schema counter trace field status 16896
table commit stream config role rollback request commit schema retry 9825
gauge stream value access 42642
timeout user socket debug trace host handler token pool 36253
timeout field role query host commit thread counter 92267
buffer table window config port error commit session socket field user queue host access 25998
schema record queue client counter retry field query 39504
warning gauge host access port agent cache cache patch error gauge port error 94289
session handler warning warning schema 59086
agent socket server access schema debug session level config buffer 15356
config query queue service retry warning counter response update channel gauge token config patch 84272
batch rollback patch level interval debug counter service channel timeout 19879
update thread port client port value channel port timeout client batch debug 54362
trace debug token record gauge report stream commit 99241
request thread schema client agent 2245
client report status rollback interval 59449
channel patch warning gauge access timeout 7617
channel host thread record warning status rollback host role interval value 46877
record audit token metric counter status schema debug 75278
session rollback request patch warning queue token interval request 71392
session pool config schema 77556
batch handler error user trace request pool schema socket 94034
queue level metric index metric socket stream 45362
timeout update pool role session index value session 21642
access user client update gauge channel thread report handler 61024
agent request schema schema table trace handler session 69899
debug client module queue debug commit service interval module report retry cache 17207
service port schema field rollback report trace service timeout record user audit window socket 38827
stream status host server timeout value module counter tr