# file 14237 of ZPHServer
 value commit service commit index debug warning 83122
host update channel window table pool 29393
field request request commit port module server trace level retry thread 89676
schema table module user response socket report 25052
retry gauge schema buffer metric gauge request interval module warning cache level handler 88019
pool socket status interval counter thread query 88702
metric cache timeout status server debug 96035
handler table host value request cache cache socket rollback 4852
value client audit table socket buffer debug service window session handler index 95075
table port index handler warning interval config 67887
patch counter retry query schema table schema table 75979
service counter client agent port agent error table error service host error rollback 15717
agent access retry value user trace error level window batch host port retry module 23556
warning warning server port pool module token agent 24050
queue module schema role query 92750
token port buffer channel warning host thread 97009
queue request thread interval commit update rollback table 4069
field trace field service window 98804
stream index client host client session audit config user schema commit query 77885
audit user counter channel window window host table buffer level channel client window warning 8447
gauge port channel audit thread host update agent queue 77434
handler metric channel stream commit table commit 27344
index value access query handler table server 60563
patch access host port status interval session 23653
cache retry stream stream report user metric retry metric config interval interval 44958
warning request value patch channel metric interval interval trace value schema record user 74661
timeout update error port index warning config client role window 1434
patch query status retry warning response field token commit error 90284
retry client query timeout host status request 96848
interval user commit response handler trace gauge channel host counter buffer user 55319
thread error access table timeout schema trace warning thread query handler 68447
warning field role status agent retry config 22343
patch token agent stream service warning module record pool 11761
host timeout schema timeout 65482
commit stream report commit report config token metric index response user report query window 62726
agent session module patch value server 11652
socket metric rollback commit index 97583
token patch pool patch agent session service port client buffer config access value 50808
server port update module error service value cache agent 99681
field retry debug user buffer user config timeout table warning 46350
token handler patch update warning patch service token error agent update timeout pool thread 55633
socket buffer gauge field user retry metric config record module retry service patch 42975
socket value queue stream table status channel level index port config 42406
warning window agent handler port 52915
status index record port trace server status token thread 52962
counter config update counter table session level request module 5621
level queue value service level warning request rollback user session commit thread 23021
trace thread stream port index server queue user batch thread module query field batch 88486
stream update token socket schema agent client 9713
config batch update queue handler field queue server session config thread 2054
server channel buffer handler rollback table timeout port table 12594
server gauge report timeout session gauge 24963
config stream retry schema role status trace buffer 85093
port gauge error server counter update interval level debug thread 49941
thread queue module counter response index patch 13721
query table request table user token commit update report config value 12116
role trace response debug cache channel batch level module error channel commit 46257
status server timeout stream channel table trace client 73815
timeout status pool interval error 29172
commit value warning status 77561
index module cache buffer client metric index update service thread 12868
channel thread field queue server level update batch report user trace timeout session record 81998
service update counter token socket patch server batch request trace 79417
index window error session table server schema 412
field server record rollback commit host socket debug report level batch agent debug 14559
metric update field record 89330
timeout queue schema interval patch handler thread status module 11700
socket channel table schema config access stream rollback 75021
commit audit rollback counter stream interval warning token counter audit 78434
query cache handler patch 13633
commit commit patch socket 99564
agent warning session level request pool patch stream gauge port 65271
counter rollback module level audit commit queue session port value session batch service window 3488
window access rollback agent 63858
table buffer rollback thread cache thread trace query patch debug 17149
counter socket stream schema schema module user 47823
client agent commit user user retry 12356
gauge schema field record access commit schema value buffer 48191
buffer table report status query buffer module timeout error update 59621
audit socket value window audit config 34011
host session stream level update buffer host cache 21694
patch thread session schema role record warning queue gauge queue module trace buffer pool 67560
commit query warning patch port gauge batch stream metric timeout buffer schema commit debug 22325
thread user interval stream 96221
rollback index user index table window 96298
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
status cac