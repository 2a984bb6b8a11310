# file 16233 of QVXServer
ndow 59039
schema trace host gauge thread module error level table metric retry audit 41727
queue role query timeout request client request update timeout user 48894
record commit rollback audit handler rollback user service timeout module 9378
value warning level metric thread metric trace counter 80409
timeout access queue cache metric trace handler 70755
pool buffer client module field config audit request config pool 45594
agent host config index pool token channel patch response server warning window service 40666
client thread field query socket thread session queue host stream update 35569
module commit thread pool host session debug index agent 74700
role session field handler record index counter module table interval 75297
field index host port buffer 43494
table rollback queue role debug handler warning config socket channel batch service 35240
update client token index channel session role thread 78456
metric timeout batch batch 27177
service schema request socket error field error client audit token request 78284
record request metric user host response report level client status metric 46427
table field report retry 98474
window warning server commit field patch audit trace counter query 89419
interval status interval request error metric user metric schema metric socket status channel 14743
table update request config schema channel patch status role token warning 38244
error commit status token user status channel server port request token error 44907
request batch token window socket commit gauge window host pool service error 97497
user config interval debug 15584
table agent host config 93462
trace host warning level trace schema pool service 95211
module query trace buffer rollback timeout token queue port service queue queue cache thread 25244
request rollback counter socket value index query batch 51465
socket host queue value channel token buffer port debug rollback pool record agent status 3462
commit buffer field error schema field status level 91448
session thread counter response schema agent port update module interval agent 64818
table record audit user field thread access thread module field host module record agent 4111
record commit record query 66449
socket pool service agent socket buffer request window access status 48803
level field request gauge channel error client stream retry patch 58361
timeout channel trace commit cache config role request error interval user 60374
error metric schema config interval client record socket socket 30495
gauge batch channel retry retry user rollback commit 64610
client queue config role record module channel window pool record table 6991
window schema stream socket port handler gauge audit response port window 65671
batch config service service socket access server retry level 68767
schema value handler table query gauge trace 75664
config response timeout value debug interval agent debug trace role module pool access 69283
debug module index rollback debug session port error 35144
stream access counter patch audit server record 810
audit trace metric error port level socket host pool client client schema 72916
agent warning port handler status retry channel record queue client update module 66185
port request report host rollback buffer timeout batch agent request agent query batch 87224
server report module debug role user metric value batch agent batch queue 66002
audit pool token index module agent table error host rollback 46753
port field trace commit role field batch user 47174
warning config timeout interval record retry handler buffer thread module channel access session warning 57337
timeout port token window schema channel agent window host 74475
thread metric buffer socket query patch user field user metric 75331
index port update query 97948
thread rollback config batch cache timeout 52324
timeout cache session audit w