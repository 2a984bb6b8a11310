# file 23111 of ZPHServer
d buffer audit status window index config rollback table 58996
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
record query buffer commit request 38638
retry report commit batch 15997
retry trace socket index 17758
server timeout query agent debug audit stream 31807
query trace batch error pool audit counter socket socket 50416
record error module level value patch audit rollback index rollback batch index client 38779
retry buffer timeout socket schema user 59567
patch window agent value cache level trace field index 24214
server role handler session metric channel user service buffer window response token value record 5918
module level server user access socket thread batch interval user socket gauge 78734
session pool thread token report user 63930
socket access response timeout field batch channel trace report server table level stream 73444
table server commit commit stream 23215
stream audit status role agent batch channel module access index level record 94007
role channel debug record status field window session config schema debug gauge 11728
timeout gauge warning gauge 64678
config request patch channel level table handler field channel counter commit thread record 32877
schema socket request report timeout counter trace rollback record 84224
timeout thread commit field commit 27099
user cache trace error commit host service port service audit handler 50418
batch queue debug thread service debug 95019
index config audit queue timeout commit table stream commit 37208
timeout patch port cache counter 94774
counter channel metric role agent config status interval module debug report stream record 11668
client batch commit value 88515
query server value pool request gauge handler buffer debug 79581
thread config queue request retry thread value error report error schema session index report 23368
socket access handler audit socket 24869
record socket batch port field user 7102
response config table table metric socket cache service request warning metric role batch window 89610
window debug table query handler metric module audit thread schema 7726
handler server field module pool audit audit value trace warning thread 81700
report port response trace status service client schema table socket error 88475
response patch retry warning metric request 96215
response warning query handler metric interval gauge gauge host socket 62679
field agent timeout port socket timeout metric 38845
commit token socket agent 40265
audit token session record metric schema access trace session 9115
schema record level gauge update patch agent audit table value token status 309
request agent metric response config role 37263
role patch audit gauge status report session 1414
debug socket config gauge 94684
schema queue batch host user 68048
buffer config retry client error session query debug field service 31219
thread level rollback batch error 95534
window record access status thread access 71446
request gauge pool queue value window port user 13442
thread field queue port 28412
level port handler service 48978
agent buffer counter error index report patch queue level 42913
response index cache rollback buffer thread access client field trace port 35290
client rollback role window status trace window handler stream 69980
client query update server error buffer record client schema server report 1343
role pool record pool request client agent server counter stream role handler 79206
warning batch debug update queue token response host interval queue role user queue 14355
token socket patch port handler port 92199
rollback pool table query patch session audit field update value 92688
metric update service request service pool buffer interval socket channel session pool 41430
response service handler session commit field socket update stream 31052
window error access client table thread user 59900
index status warning gauge audit patch counter client error handler cache pool table 25267
response client module user request level warning gauge audit 10378
queue module access patch response field thread window audit trace timeout 89591
field level table debug level debug config schema metric index socket debug update 3504
queue record queue value update field warning window module token patch user 98949
server status agent rollback debug retry counter role trace gauge port port table queue 88076
value gauge metric query user access gauge response audit service trace