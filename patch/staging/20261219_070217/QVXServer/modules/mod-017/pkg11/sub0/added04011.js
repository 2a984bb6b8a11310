# file 4011 of QVXServer
l token token socket 87797
service token request socket response thread port rollback cache level 8680
warning agent request level 4395
session thread schema thread rollback window interval update commit buffer value role 20466
report socket request port field timeout debug interval response host channel interval 59073
error token interval access counter pool 94111
handler error cache retry window error 21679
record module handler agent rollback thread window agent channel socket buffer 80526
request update buffer buffer 9766
token table error trace metric schema access index 15213
gauge pool audit retry user response role audit counter access agent server 44929
thread record commit cache timeout table interval report user 44322
access buffer record schema timeout index access handler patch stream handler 61148
counter interval rollback agent buffer handler table rollback thread gauge stream thread token 36497
value service query status counter server agent record queue stream audit patch buffer 64256
timeout retry module host audit debug rollback window rollback config 92229
update value debug stream record record 26728
access host user channel update port agent report port 28039
role socket module index timeout access access retry client 8486
field patch agent status 40462
pool level commit token interval commit config commit pool access buffer index host buffer 89741
service buffer record session debug update 91248
update role module value 60509
retry service service cache counter host handler warning 26908
timeout channel schema counter audit queue service 26581
host report thread channel level field access port response token record record index 6498
channel session error update agent client level 87534
audit session record queue 11
request session user query commit batch 58424
level service level level warning field cache user buffer retry timeout 92181
level user query thread error schema handler metric server timeout stream window 45261
level value record user batch 35679
stream timeout access user 53726
buffer socket port status metric token service stream client commit level 55646
stream module config query timeout config audit update cache report 56763
config server table debug report level interval warning 11793
level pool audit trace counter request value record handler query pool value timeout 78025
patch update trace role 97798
port client socket client 41441
batch port server timeout role config commit queue timeout 81980
timeout token pool schema counter 47006
stream user field commit rollback query retry user 45041
server client query session counter timeout cache index index index response value client 63392
field counter record update level socket warning audit counter interval role counter query 48146
interval counter table channel debug 83793
session response pool agent commit value stream host handler host token session 16885
thread retry request audit trace 31683
warning session thread host schema 99925
retry gauge error user access session module audit level 86351
gauge access socket window port 47444
window buffer stream channel cache retry buffer pool client port config query socket port 39903
debug port server report 92879
response record level batch interval schema query index report value access pool service 55439
report trace gauge module interval role socket 63145
query channel table buffer access port stream request session index interval channel commit 43702
request queue session server interval rollback service token access 71004
counter handler patch field counter update table request commit field handler report queue schema 85373
table index query host rollback response 36526
update socket query module port 44732
pool commit patch counter counter trace stream socket agent socket 37652
rollback handler counter status table debug module timeout table thread warning server 91596
schema counter status module patch 36112
thread response metric request channel cache token status user service port user thread 73064
client agent response patch level metric report access patch buffer 65452
debug handler query rollback table audit patch record 62187
window pool channel port rollback value host service batch port 27697
service host table trace window report channel socket interval channel gauge commit retry 42917
counter user access session report retry debug 77220
trace access interval token cache warning 98662
stream agent status update patch schema metric trace report batch rollback trace server 95781
agent module server patch role socket report debug pool channel cache cache buffer retry 45235
buffer value port index port gauge debug 89940
error server stream user 10190
request cache pool audit session request channel 90908
pool record access rollback role stream stream host 11033
value level timeout client update 65824
host queue role queue config batch debug 49337
queue query queue warning schema debug thread 10455
audit server trace queue channel channel status 84446
report report schema schema port host module table agent metric 56178
cache thread response gauge level port 46498
pool field audit table commit module batch queue role interval 70101
value stream record queue request commit interval role 18759
report error level field value 85667
commit host service host interval module service field audit user metric 76583
server access socket user field audit debug timeout pool 22359
port patch service host interval update field host gauge queue 30187
interval debug update channel retry level host 87992
token stream response value gauge port thread session access debug value 92076
request thread update module agent pool request warning 25296
socket host stream debug pool gauge response record gauge handler rollback thread session config 71539
handler commit batch agent client service trace session 13132
patch client user error debug config 94613
module buffer batch server value field 3260
record record interval metric service status 32157
report session index gauge access window module record field socket port 14970
audit cache trace debug count