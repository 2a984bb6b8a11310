# file 4564 of QVXAgent
ser index table window 96298
index channel user agent level stream access thread 66667
debug error schema warning 90204
query socket audit token client 91625
index user config warning error retry response field rollback response port 36054
server handler error stream config buffer session server field host counter 21557
update socket thread index commit timeout server commit retry 81549
schema patch response status stream module warning handler error retry 7257
module request window user field trace 90007
patch gauge channel batch user 20325
warning field audit update socket record 86688
user commit socket host service module 23738
patch error counter timeout stream schema token 80681
timeout socket queue report server level level handler channel rollback thread timeout metric 1134
access rollback token config config session 93888
thread access level timeout queue gauge token 42492
status update patch patch level debug retry 75589
pool commit debug debug audit trace role status debug index config module 80840
queue port host handler field client value stream stream retry gauge warning error port 44309
timeout batch buffer interval report channel channel level config 3679
timeout socket update audit report rollback rollback audit token index 41504
token agent retry audit warning batch trace rollback channel client handler token table 30066
role thread buffer audit status window index config rollback table 58996
request table buffer socket server status retry update queue 95171
query pool patch status value schema field rollback counter gauge config thread thread table 11552
retry retry thread timeout report rollback user table counter request 62026
warning counter query counter patch timeout gauge access commit schema 68743
commit session token field config role status table value 78480
error debug debug level 82216
update table status server counter 36387
status port thread host 44014
retry commit interval audit index module debug client 39228
port counter stream config update 65671
role session server trace interval interval 33768
interval queue role token debug pool pool request thread 28832
socket server error schema stream request 80215
access thread field window host 35077
timeout level counter service channel counter index server response patch field 84407
service status handler interval window metric 95050
interval audit host counter cache port audit trace service handler level service socket role 75291
table role debug access batch patch schema server service query config schema 74147
host gauge commit retry agent schema field debug cache 88498
host server patch update config user client rollback 45896
interval field session agent report 66844
level server channel batch gauge rollback cache request trace status service timeout 5435
record commit queue level cache thread host 61449
table report patch counter audit session table user retry 60033
level window timeout rollback socket rollback role error audit module table gauge session report 65563
cache error server field client 11718
cache gauge metric access service field level session patch retry channel window 1230
server update interval service interval update client debug module timeout session 68428
debug port access buffer timeout table queue client config timeout response timeout 6464
schema index response session thread error report channel update debug response 38928
status cache response error access error update thread debug debug client record report channel 71075
counter token rollback user audit client 38386
patch request debug module host thread 36016
config config level query user 8271
retry query thread retry pool thread cache token thread 98639
retry query table error port schema batch rollback 67223
client socket schema 