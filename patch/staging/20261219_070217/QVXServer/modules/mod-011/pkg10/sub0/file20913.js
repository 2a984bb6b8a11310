# file 20913 of QVXServer
value port timeout schema metric value server handler stream audit batch config socket 2707
trace schema channel service queue 90591
metric config cache rollback batch user 25059
rollback patch debug rollback table user module module client index buffer access stream 63980
handler value warning timeout schema report stream audit config 95775
warning error handler rollback cache module request report server record interval value 37748
counter thread counter access host level service host session commit rollback buffer query 36114
batch audit client patch interval error role patch retry warning queue thread access thread 32951
channel socket audit token warning trace update handler queue batch 21498
stream access audit access role socket 50851
metric level server cache config debug 48318
retry service index pool interval host audit trace report 12562
retry socket buffer audit session update role handler index status level update 86311
batch level audit session table retry thread socket request role counter debug port timeout 64087
buffer service record status queue rollback request 50986
thread batch response channel interval timeout status 10248
value queue buffer interval report 9438
metric socket buffer port 39934
socket update interval counter batch warning host window level port access 15100
debug error audit rollback 23375
token request record response service request warning 1189
service table thread metric error config agent 72294
queue status update trace index stream batch host channel commit 86219
module client channel index request server agent stream report 52210
audit value window handler server stream schema record batch role port handler update 61536
timeout debug table timeout batch session field cache 19391
query patch response table channel host handler user error pool pool 15811
record user cache channel status host window buffer 27883
channel queue window update cache session response schema stream buffer timeout 7144
port access response module patch value level server 35994
trace debug queue schema timeout counter batch response 11708
service timeout rollback user stream rollback schema report port table query 26776
counter field role thread schema error service agent access schema channel warning 18798
report counter patch level server metric client config port session retry 7052
record rollback agent config thread host level handler port response 5880
debug update update thread record debug user interval warning handler thread server schema 30831
metric handler query field host rollback server counter cache 82735
trace module field counter response patch timeout host service access 61094
retry debug thread patch cache debug rollback index config request audit 83302
request query role audit error trace table counter error query level response 37968
commit request module schema client user channel thread socket 85197
pool timeout status channel index status query warning rollback service warning response 91497
response pool port queue trace 1109
commit report buffer trace host counter stream client 83286
host rollback interval window batch timeout interval debug host config thread stream 3671
query timeout counter role debug session port port session error access 96577
host commit metric buffer level request counter 1269
debug host table metric socket thread 12528
module report session access table request queue warning metric query retry access query cache 7602
index commit window trace socket buffer 21678
metric update trace response field error token patch host update retry 96006
stream response query batch patch interval index channel 41780
batch interval retry response thread handler request rollback session token token 15542
trace service window window table timeout handler queue token user service agent port 42105
client host trace commit access cache patch port debug channel module metric 56290
trace session access trace status buffer error rollback report rollback index thread 63934
config trace field schema stream debug commit config module access client error 30143
commit status role debug module handler client level module window cache request field 7892
timeout module window channel 72824
socket server value server status 54055
level table counter warning debug role trace report table client 77237
update client channel commit response 10028
audit token request commit field index access report warning config response status debug 68595
role buffer commit level error response channel status value counter service role response 98009
field gauge session debug field metric 65904
trace status table stream 92360
update trace rollback response counter session handler rollback patch stream host 60729
role user error client commit index value table status update 1