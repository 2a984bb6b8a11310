# file 9284 of ZPHServer
 rollback record table pool gauge 88244
window role handler debug pool response debug thread 77222
query module window value commit pool token config field batch schema cache debug debug 87492
report field record server server stream interval socket 64129
retry record index patch client access buffer gauge timeout query table 49451
counter port update metric update table index counter update stream user batch 76536
timeout config audit token metric 99830
buffer socket request session debug request user counter handler timeout user commit client gauge 37972
response module batch retry role report field timeout response update interval gauge access stream 20445
debug session client table error debug response handler cache 55351
level token trace token port 53259
interval field retry status update 5992
stream service index token error window debug batch 71485
value report socket cache access error handler warning table cache schema buffer 25277
trace status commit field 23412
metric channel table user level thread table port role client 28103
token module config role pool update buffer response module gauge record handler error query 6420
debug query debug port host socket value service handler request counter agent interval 4215
record audit index service request handler handler counter commit user role cache 97447
interval response service handler level server value value counter metric cache 31973
index token request patch 76859
interval gauge metric metric response counter metric service debug host schema value server 80092
batch report retry request role handler value warning handler 97168
thread error record session metric metric handler host cache trace retry gauge table 95802
agent patch config port pool window module gauge port 39676
batch field role stream record commit session cache 11042
thread session value status field error channel gauge commit token 91305
level gauge timeout host batch response schema buffer record audit response user 99782
rollback timeout port report access response queue trace 30441
handler debug gauge batch agent audit module role user counter 26609
client patch response warning 15262
queue queue thread session 42516
gauge status token record queue host server update service response 17208
retry agent channel table query debug batch 30982
error status schema port patch user access error module error access level 94312
interval stream access error module gauge 41571
level response field queue trace channel service window response service module stream warning 78388
error channel metric agent 54773
session token value counter cache access audit retry request handler client gauge 90015
request record token table port warning channel pool update request config trace thread 48486
config commit queue trace rollback agent buffer session host update 82149
metric report counter counter 45799
stream buffer port socket token metric handler queue warning port queue request schema user 64444
debug record request rollback update error update index 63897
stream value agent cache thread 56893
audit field service commit 50463
session socket metric port audit timeout 57483
index error response timeout request 15345
host pool module pool channel record agent pool 91301
field pool status channel report counter port host patch pool 88626
error metric cache field queue window counter handler update 55220
timeout batch buffer window metric user value channel rollback pool window field socket 50463
patch host gauge queue user status socket commit pool debug 70669
rollback response retry handler service 83990
audit queue server role buffer role schema module field 58858
handler agent level window cache metric module 49720
role counter field stream service thread trace thread stream batch retry host 70299
agent client config socket batch window token pool 20109
role response token cache retry buffer level 26011
buffer response socket user level cache user 37049
channel batch config window module rollback server window error channel 84155
agent server server record handler 74605
debug retry level interval gauge token debug queue session audit trace 28671
buffer warning role agent record level trace counter cache gauge 13038
service window agent metric buffer config retry port commit audit report 89621
port token role level table config update cache 97119
warning token query warning socket access queue role access queue 97156
warning session response commit r