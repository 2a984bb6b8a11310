# file 13171 of QVXAgent
le handler queue 34200
counter server port response response 84093
counter rollback handler gauge audit interval session 73449
window retry agent table window interval 86228
stream metric update response session 1806
client audit value trace gauge thread 58863
gauge error index rollback patch 87526
port socket session token index channel update port response 17516
warning session record commit request 67382
counter host session query metric rollback socket error status buffer timeout thread request 33837
host config handler gauge metric report 59931
response token gauge response gauge client record value metric timeout batch commit gauge config 76476
token queue client metric 41647
port table commit table counter commit access 78572
module pool request service batch pool cache schema debug access retry channel handler debug 1301
metric debug counter host queue 61352
audit error token value channel queue patch service thread rollback socket metric record trace 93968
level interval patch record handler window user 89071
timeout table counter value query channel schema interval 19969
config counter host warning counter warning query commit cache 42390
module schema request request channel value field client 60447
level user trace channel stream agent counter query config debug server pool batch rollback 71785
server handler retry window interval agent gauge batch 59251
metric request schema audit interval counter field pool port timeout cache channel batch user 40347
report value agent stream commit service server retry audit warning 11420
table module warning record cache level metric module stream report client warning 60125
timeout commit interval batch response host channel rollback 94884
config batch host batch 21557
thread timeout table query warning thread 57279
service record buffer stream thread audit 76801
handler counter error commit retry stream 40131
cache update audit update counter module 9334
buffer error pool update 96658
session counter handler request agent client agent metric timeout stream host error table 49007
timeout client pool pool host thread audit warning rollback level stream interval module 61709
config interval server role level session window audit batch audit port 6049
role window channel warning timeout schema commit debug stream response patch 9261
cache batch batch field module server 43065
handler record pool module client 63043
field metric field audit access request patch window rollback error user port 45692
session socket user schema thread server batch warning metric access socket 71183
audit stream socket gauge module 7015
window host query report query counter trace channel request access 54591
channel warning thread queue status config session access response timeout client 49983
record access patch interval audit status debug index 90872
retry batch update response request metric record timeou