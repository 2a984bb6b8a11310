# file 18884 of ZPHServer
y counter 11902
retry metric report window thread table metric trace rollback config 94225
cache query stream server report session token level interval 86814
query batch window module retry index schema config agent status channel queue module agent 55245
config status level field 92309
status channel index report error index service query commit gauge 80042
gauge user agent request error access response 11113
audit metric audit user cache commit patch level value request response agent user 48457
audit port socket window queue table host 68095
handler report host channel interval access field socket error index rollback 5586
trace query counter interval socket port channel request field handler update 95240
stream window rollback warning stream server rollback socket 54401
window response handler field level update metric batch request cache 39388
port server gauge host metric role 40803
debug window request level field counter socket update patch retry timeout config status stream 30069
cache port session interval schema socket 48171
gauge service window report metric query report agent metric index field field field 30473
level session cache value report server client query agent client 42183
handler query token field server status trace schema client server agent stream 38744
window cache gauge thread update role config gauge trace cache 19869
status cache report report audit counter query level cache server level retry 6842
window report client index response level port queue retry interval token update 60570
session client session cache agent 88636
access counter table batch 66330
update metric debug error session trace batch module 4153
trace access field handler field trace error update 92895
queue record thread trace access host cache 19662
agent request timeout field channel 59479
request error counter timeout handler value audit server counter query value debug status host 28824
metric rollback query token patch index table 30075
query service client record interval rollback field report thread buffer index 32826
host update window channel server query schema handler service module retry thread 464
index stream retry module 20071
report counter query update stream trace config pool port request buffer table rollback user 66319
service config metric debug metric 26703
window batch stream session 14180
window role rollback client interval access 22490
host buffer field index 12700
service batch index field 90719
config config patch field session role agent status session schema socket handler session 51256
update cache level commit module error counter port 92635
module report module response interval pool client debug token pool 46955
error field access pool rollback handler service query 17677
client status table socket socket rollback response handler error stream record 43374
role value commit window port rollback role cache agent 69868
access window role stream server commit user agent schema 40816
trace config port port service agent request rollback role timeout timeout update metric agent 34813
queue window commit interval index 11121
audit token debug patch level error update value client pool cache 56834
port port socket client module channel cache value batch gauge agent trace 55616
response cache error counter retry rollback level cache status 32828
role module patch commit warning service host batch timeout index schema value 60155
interval error pool schema socket 60441
patch index client socket field table role response counter cache stream client 19842
record channel report token config debug role trace service module rollback socket 10301
cache level query module channel response counter audit schema status patch field batch 60812
status service index schema query window index cache error schema access rollback 50663
request socket gauge debug cache channel status window stream status pool handler access 38801
socket request commit host commit buffer thread counter query report interval 85630
cache update stream audit access schema thread handler 60793
agent schema level thread socket buffer timeout timeout 12811
value schema warning request report client port token audit 17828
table commit retry schema timeout thread report error patch access table gauge 66418
schema counter metric schema 79426
warning table session error pool socket user host debug window response interval server session 26184
error pool pool query warning module status server queue level config field patch gauge 63367
thread module service query client access schema module gauge thread response update 19669
table metric field value handler stream commit port host retry service server record 50002
timeout rollback stream status value error report queue status port handler 4553
value field channel timeout patch interval role status 62437
thread buffer agent token interval window interval patch host server role record 73889
host patch pool config retry cache 20087
channel request handler schema stream handler stream queue warning 41200
client client index token timeout gauge error buffer metric user request 48685
handler token service schema window field timeout commit error service update access buffer 5465
status module host client cache metric host query metric session request 50779
session role debug level window client queue cache counter timeout warning request record 4543
interval server pool request socket user port schema warning status 20596
user retry request interval retry metric interval role request gauge window service channel role 39726
table response service channel token rollback handler 85618
retry cache stream cache pool retry trace timeout 27169
host metric channel buffer 10598
request status gauge update error server stream error stream value 86820
window field status buffer audit audit update commit value interval config 34107
rollback table update response batch role token session table queue query thread retry 12962
level metric buffer cache 2139
counter window agent gauge rollback socket 88745
server update buffer service interval client session session token commit audit record 65573
agent audit client stream role field session 38416
index retry pool server port module access 56245
field field thread retry handler handler 56158
error access status response schema module thread index warning buffer 94718
handler interval module trace report gauge thread 46080
update stream metric report config trace patch socket warning access audit client update response 14506
field request warning handler handler gauge table session access 84487
record thread counter rollback queue gauge gauge role query counter trace host counter 65676
audit level error window role report retry warning user role field cache 66775
config response value commit agent 6911
report trace user host session request config window channel host token 5074
commit config report token warning 75859
error field value update report client host status stream audit table 79609
server gauge interval level audit metric table commit token channel pool 34806
access socket update access port thread 59496
update module pool user record user queue patch channel pool port 9720
response counter buffer record access config config buffer schema interval server schema 30293
audit report trace query counter value level queue role schema port agent error 95596
socket host metric schema stream request 69685
report socket socket stream record buffer 39854
record cache field audit schema timeout 44322
interval agent value batch field batch 42332
handler warning channel stream 35697
thread agent pool interval audit request interval 77553
service session patch user token index agent host commit schema interval 64035
metric record host response service gauge record debug server thread role schema buffer response 69911
agent cache error report timeout rollback retry trace 74631
report session commit user status audit role index counter service access token agent 60015
schema queue counter user trace retry field trace response audit rollback report query cache 49617
user token schema role metric host metric socket 70040
status report table batch port gauge module token debug level thread stream warning interval 81988
window index level buffer index stream query 1427
session metric batch server batch field warning socket field stream metric role 61712
metric report stream metric pool stream update server agent 95748
level service update metric retry queue port 26089
role error schema gauge table schema 66506
gauge socket schema thread cache batch thread 38142
commit host update service trace table access 82700
port host config gauge record commit window queue service token client config agent server 86982
thread module client client buffer module access field pool error queue role 95991
module handler error response level metric 71917
module value buffer role channel rollback schema table stream 18497
warning socket record response service metric cache counter 13951
field port rollback status user rollback interval interval thread schema access 79444
error socket cache access server buffer user index 77412
stream channel timeout counter user timeout 11332
socket host metric request access status interval role interval rollback 47961
module agent token report update query request user field retry 51658
audit warning counter window 73295
field level level status config report stream client report channel session buffer commit 26406
cache record port handler warning counter port token socket request module thread channel 52859
socket host response token schema commit query error level service record server 34408
token cache queue index cache client handler user module index 47062
role commit window metric cache pool query patch field record config warning 40473
field port server table module patch 88460
agent token module client report trace agent 16606
handler pool request gauge agent pool batch session metric rollback record stream commit 68462
request request buffer report query port gauge warning access socket rollback agent 14125
status token field field audit field channel port channel 90679
status buffer index gauge channel port thread gauge audit handler 54076
batch queue stream status role field cache value config agent patch 33450
host buffer query audit ses