# file 12751 of QVXAgent
atus service timeout 5435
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
client socket schema report level 69700
client user socket window patch cache level role 38566
value service port queue 77448
stream value counter status thread session status error socket client 60206
service config buffer service user response 83888
status update queue queue 51069
port agent retry client session token audit timeout 44011
queue role config index token status thread queue user status trace status 94705
metric report rollback role commit 23494
config update agent index schema access record field 40999
counter audit retry commit 7418
update level retry handler counter index stream metric update trace counter thread metric 54676
token warning table debug gauge index 51037
thread request index cache report access 48061
update record port value level interval queue 62644
warning retry table error cache agent table counter service schema schema session channel config 67581
record query buffer commit req