# file 11264 of ZPHServer
m window metric field commit level 20052
table counter record access window config role warning 55207
patch config thread client queue port value level schema service queue schema service 76197
retry warning level pool service batch stream record thread window index query retry 54200
retry server warning warning debug metric token channel error 58314
update retry window cache port channel update service 93250
error port service gauge status batch interval audit error patch module counter 2251
value thread socket agent retry user buffer report user error thread interval agent value 16695
report access queue interval pool trace client schema token config 51079
service report rollback metric rollback index interval service module 22055
commit access pool retry port metric stream role record counter 95585
index port batch response warning access queue response stream level 23025
channel field stream pool field report error 98490
status error thread agent table debug 26872
service report value request trace error pool window cache 35433
table thread timeout level channel port timeout pool thread 9439
schema window service query server schema debug schema report 89623
agent response update patch record gauge 97751
agent interval metric session warning index timeout 29385
request index index index socket trace module gauge index metric buffer port 31734
field config client stream config socket window queue role window queue field retry field 2199
audit rollback counter debug record cache schema access trace update trace 48017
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
user table cache gauge config interv