# file 6965 of ZPHServer
onfig error value schema socket metric 34566
field channel response window metric index agent service report update counter 22458
host query module stream session schema metric table host interval retry 84555
schema module host level handler 70896
queue audit config timeout update report user debug level trace table level config update 47670
schema audit audit commit channel table query access 21922
thread timeout counter buffer debug update buffer 61241
service module audit session counter server request client field port 29499
commit access index socket buffer debug field 77359
counter port server error report retry schema error handler config status trace error 32870
port timeout record commit batch audit table batch gauge stream schema 59314
response field interval schema agent interval query update index queue index report counter interval 13459
gauge handler config channel update client response pool module audit host module thread update 51702
session access error report status 7511
warning report update port queue service pool 33593
agent debug buffer client window buffer service cache level access handler timeout 3690
metric role pool session rollback debug server user user token rollback window 60506
response session response schema update server buffer user handler report field 45150
trace service interval audit 51686
queue table handler config audit record queue audit interval audit counter module audit token 53233
access cache cache service port request handler query queue handler window 67927
audit gauge response report retry timeout client queue query server config field 18952
session client retry retry token buffer query retry 38837
timeout batch thread server channel role cache pool table stream role index record role 13112
gauge field socket patch queue agent patch rollback 33473
stream trace patch client window response thread channel port role buffer 17955
commit socket client level 23
report update query debug handler service update 53733
client queue audit metric window thread timeout status status client channel error 74561
access table host user rollback status interval thread port 91799
pool port level thread 61637
commit commit gauge module port cache update socket queue patch 15415
timeout interval response host access agent cache user trace report cache port index retry 11396
rollback table record stream rollback thread config interval trace table batch handler patch 3385
update module token service server error module retry stream config stream gauge 40779
queue interval token role timeout report client record thread 55148
client counter role rollback audit 8559
config server interval rollback host cache 18688
port record update patch token thread role 26249
trace field handler client query request update window socket metric 826
error socket update query batch metric error config commit batch port trace 77611
stream stream client retry buffer query metric 10071
audit commit retry interval agent debug batch agent 57473
user service session server field level warning rollback config handler batch 1933
update host queue counter channel value batch status pool index batch 69264
audit audit cache audit index session schema config buffer client update 9711
status port gauge window rollback value debug 44907
warning report window service thread record client channel level debug token 51498
report session counter buffer metric 12658
update role config table warning queue 12413
token update error pool update response pool update role request port trace 70657
status config table channel host queue config 76218
client request query host update rollback service session gauge error record commit table 8326
service agent level schema error pool patch table server commit 93243
socket window debug retry 31490
index client service user 15964
token field record query 62568
user queue commit server queue batch update module trace request channel 97421
access audit window stream thread value level gauge session port metric pool field 10270
report field interval record agent service handler response service commit server host 54421
service socket request gauge port channel batch patch batch rollback agent report value 16911
gauge record retry level patch stream trace status 86101
audit query retry rollback debug token client 25553
agent request role pool request stream debug commit rollback agent metric field 9357
query cache stream record metric rollback client 97766
level counter service batch config report channel batch channel table audit module handler queue 63843
update audit buffer field trace patch handler buffer index thread warning 59323
request commit server config window rollback host pool pool field audit 39864
port host audit stream rollback response channel 94517
field field index server buffer schema socket user request value retry token report 88478
config user status error 1498
port access thread level 84418
warning audit update metric warning 81451
audit warning batch retry host value rollback stream interval server host table 39014
channel trace record audit patch counter commit buffer role role field timeout status record 29150
rollback host interval module token patch cache metric level timeout response table buffer 89281
agent report metric batch role report interval query report agent retry batch handler 64940
config gauge session status queue warning host record table 90228
request audit field batch debug rollback 2891
warning rollback handler session debug socket access port request config audit query 5804
metric rollback socket server session access metric schema 77841