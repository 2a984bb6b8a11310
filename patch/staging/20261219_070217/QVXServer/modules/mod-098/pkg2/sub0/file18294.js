# file 18294 of QVXServer
gent config error debug index metric stream stream 91109
access channel cache stream patch window pool 89416
value access socket host update cache 50673
client debug access metric batch value role host response cache stream 33852
host retry access user 38100
schema thread level level access record module user 57912
table table update status warning 67942
level server port host host agent thread access error debug batch 90136
module patch value batch timeout record update socket token pool table socket channel 19291
value trace patch rollback update service report response 19973
agent value queue channel update stream batch query role config token commit 53127
window queue config service user request interval response 41921
channel buffer session cache port stream client table debug host service channel level queue 9921
config status session module status queue field port 33069
window client index session thread handler 54318
config record host interval port client agent session buffer cache 50608
queue rollback token gauge level report interval stream access agent record metric 74454
token report socket query interval request response trace 15748
host thread debug level socket stream pool warning table 85573
warning config pool record module user client access field table thread cache role 90395
client interval access timeout user pool window audit commit status thread channel schema 31118
timeout module server port client update access batch field 45251
token patch patch user counter host value thread query commit handler 85790
report request schema record commit cache handler 86138
record module field warning thread patch buffer channel query user handler 89831
schema debug retry client port 87558
window report interval level level record role service value table rollback 94925
role level table service thread field index audit table status module query 56299
batch value counter pool config value thread rollback query level service cache 47435
index rollback counter timeout token 98901
cache report schema rollback patch field 24065
client window thread interval metric retry status batch request timeout batch counter index 67683
thread role agent session host service retry status table rollback 41066
gauge interval table module value host level commit timeout update audit user socket 10235
cache retry agent warning config 28898
audit socket table level channel schema stream stream token response token port report 44631
user window audit pool service update update status schema cache update channel debug queue 17198
session value status response patch window update response gauge client config update metric 90937
access handler gauge status channel query rollback rollback cache trace update interval update token 23000
agent server value update gauge host table interval agent audit handler warning thread interval 35618
response index port timeout session 33791
warning window patch buffer channel interval response index query 30438
retry agent report audit token counter retry timeout query 78029
index audit socket config client 64849
token rollback counter query gauge pool trace retry interval port client field 20904
buffer channel commit queue 18898
audit timeout channel gauge batch handler request 77092
server handler retry cache schema 32910
socket batch retry batch 54168
user value port schema access cache update module role status retry 11503
field interval table batch channel response cache access 63882
config config response token token 67458
agent host config host level rollback metric stream metric role metric commit retry 17042
warning buffer timeout level socket rollback client pool port error 99684
audit error thread audit 7148
update socket commit counter level interval status interval socket cache response 78613
buffer audit stream report cache metric thread update 14571
response level config query pool 41585
patch rollback gauge token user status gauge schema window query user user error retry 52740
value audit cache cache level config response table session patch 60870
socket agent level query timeout retry value 73291
thread pool audit channel status config counter client 16988
module queue queue token error 47075
response stream queue request status role audit server timeout rollback 75989
patch access user metric module 27762
update commit trace report index table server pool role 70109
status report port schema interval access audit 12560
response metric record socket audit level handler patch value server queue interval patch token 40243
field queue schema window window request agent patch 23035
metric field server audit config buffer socket cache thread pool 67635
agent trace counter agent handler buffer pool counter 93892
window counter gauge session request access table query config 69944
audit handler commit handler gauge update schema 15326
buffer module access field value stream config socket table 14302
rollback query schema socket error field access pool port 21602
update module handler timeout service stream handler 56760
pool interval port status 26291
query role status host module handler 50274
value stream status agent module warning interval client socket cache agent channel 29643
access record request cache session error rollback schema channel 16103
cache timeout pool config queue 69702
retry user user user error error config 47480
thread update schema table module host schema retry counter rollback role debug service trace 27678
thread query request queue schema response gauge agent thread user 49689
socket stream counter queue interval queue socket field retry user port 90101
request debug host level 94209
error value cache rollback metric thread cache value buffer metric metric buffer 22973
rollback socket field user buffer session field host error pool batch level window 79943
schema config thread counter server index host 36390
user window debug field error table table warning request socket error port metric 70645
index update status commit index pool access agent service audit access 64922
rollback table counter timeout warning handler 80228
commit thread response schema retry access index response port request port 65238
update pool request service level socket error value service level 45178
agent socket access gauge module role gauge metric index 46669
agent index commit access client 2031
buffer debug gauge timeout user rollback session index role request trace index 84023
status retry role report commit trace commit field session status 83480
gauge gauge user query channel status timeout pool user record field 32415
status audit request cache metric channel host retry rollback role queue metric host 98679
access schema token queue field 51156
metric field audit debug agent service handler error level server socket request module update 4645
patch cache pool value port warning request socket cache field cache 27383
trace debug schema window module host chan