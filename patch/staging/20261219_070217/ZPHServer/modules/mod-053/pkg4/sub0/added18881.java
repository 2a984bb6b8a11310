# file 18881 of ZPHServer
 audit 98575
socket thread client audit metric index request 44240
agent retry field config handler field value module agent commit timeout handler channel 12468
role index client service 82125
queue audit interval queue pool rollback queue server retry handler patch counter 58967
cache channel interval index channel host level status agent interval 87340
query trace thread metric 4461
update patch error patch gauge role batch 96518
query buffer module schema access retry server role table thread error cache 45857
commit report role server thread gauge client status socket thread query report status report 68275
value record port thread 34095
response audit thread trace channel client batch value warning session 12179
channel port report host thread table user value retry update user metric 35022
role channel debug user client role response index 77670
handler index queue level server 95034
trace agent table report service channel query metric 32959
channel config response cache index 20966
status warning query counter 37322
table host rollback handler config agent error 73186
schema rollback pool debug warning field 37129
report retry thread timeout gauge handler field server socket 70937
status interval error gauge socket cache report port rollback module 61111
record user thread report interval socket commit patch 69230
level status client query timeout access status query debug 24109
server rollback channel client value cache field debug audit trace 96154
timeout buffer cache user counter 10335
batch status thread report 10675
port batch update report timeout error 15021
retry host report stream debug gauge server timeout user host schema 38486
audit update window field audit 34184
access retry port index stream audit request 6555
patch record access window response role commit port index field port 81339
commit response socket value metric pool module 33032
agent request module index role buffer queue window rollback channel 54357
port thread update metric 35223
commit session agent server session window rollback config client queue request 55664
interval agent role server update server audit service 13595
query pool value commit channel access role access record table 7262
schema access audit window audit role host 43689
interval port session channel channel agent client server port level 79103
interval interval index role server trace status stream metric 20338
pool query debug response handler response config commit queue port 96688
socket client audit patch port retry index channel 57383
socket value timeout status config access handler pool socket index counter 49199
value buffer stream counter host cache 64533
pool batch channel queue rollback cache record stream 77399
role module socket host audit audit 81659
batch status token update host rollback trace role 75761
interval module pool socket schema 63677
pool commit level gauge status config warning queue status value host queue 96020
metric module socket batch config patch warning buffer client gauge value service access port 35713
retry query token gauge socket schema counter token role thread interval channel level client 51972
server client retry queue record value trace pool cache 39655
warning session pool channel timeout window thread table timeout module 61663
update pool trace warning gauge window schema 33770
token update queue access level user 12123
patch response metric value socket response 42607
commit batch token config agent retry service query query schema response timeout 34755
gauge level trace error 98804
audit server pool table request cache config patch user status user request 87010
host cache socket value pool audit 73199
client role level error cache status service trace debug socket error 27399
warning status token queue module 32555
cache module client update user cache retry trace session channel query 21243
patch trace cache user stream patch query agent 53379
rollback rollback commit agent commit 77102
update port server index patch record port buffer channel module handler 47691
query module status module session 63364
value interval trace channel level user debug response queue handler queue table 92692
window client gauge update rollback request 32153
token patch session warning server 53
record socket cache stream batch record port counter queue 84613
rollback role stream client 19932
audit config buffer debug session counter access debug error 58547
value rollback host status report level value schema stream buffer update 84844
window debug response error handler user field 18007
debug commit port server trace warning schema window retry 31383
stream window window debug gauge server handler response rollback agent retry thread report 80804
client modu