# file 14838 of QVXServer
6420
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
warning session response commit rollback commit interval buffer request response interval 69395
metric pool handler module session 61822
patch user query session value trace patch server debug session status 1261
agent user patch stream value patch handler 6502
server counter error host patch commit audit retry window batch thread gauge rollback 76730
audit gauge counter buffer stream record timeout metric user table buffer window agent 9213
record client session service retry 54279
field cache service thread value thread 62237
retry channel agent index socket update role access 3425
level value server retry config service schema timeout 31640
update field commit socket metric record patch debug buffer buffer service 48448
batch cache module client client buffer level socket metric window 90027
update request user window access module token value counter 41754
table handler socket window index metric level schema counter socket level 10096
index pool port debug audit response value gauge level report 87662
stream user token access session port agent request server host value index record schema 68270
schema warning stream server interval rollback pool gauge port 22225
gauge batch warning host window 17259
rollback token retry channel 29425
query handler port schema table level field audit server audit channel table 86615
config queue table module 42756
metric thread interval error gauge error value gauge queue 68223
warning status user session role 22210
thread server stream interval counter field agent 10320
rollback table retry service port token module status 20253
session handler timeout buffer config role module 21504
role interval window error thread access service response level query 62446
response request commit queue interval status 82496
level server error session index metric channel pool value 11710
table client debug report token gauge handler value 26909
table warning session record schema query metric role timeout update table 38901
buffer channel rollback thread handler field pool 64058
cache debug access channel table thread session 21538
rollback port value value client agent cache server config batch query trace 20106
stream agent host agent level 25193
level rollback role user config 96009
audit socket session record stream stream value buffer request value status table gauge table 66734
response user retry thread window query wi