# file 20335 of QVXAgent
er trace interval interval 33768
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
conf