# file 23560 of QVXAgent
828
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
host buffer query audit session config config audit patch stream window 40459
handler commit value value 27834
field pool record batch audit rollback module update trace patch 76430
level buffer client value token patch audit value server role commit 89105
queue warning trace timeout pool index counter 19684
field access role table stream error service 1788
host module index rollback request index queue index metric debug role host warning 1339
field level batch config 41067
record table query thread thread record retry module retry 87707
response window agent patch agent rollback trace server commit 45185
response handler update index commit record response service query status handler record stream 21090
host commit agent metric 87457
field pool counter host level socket pool field session 26431
index counter client level warning client 82099
patch host debug timeout 60903
metric audit retry retry 55270
socket agent interval token window thread socket field handler commit session 88057
queue access interval value user cache agent interval record 2075
record host query retry buffer counter 72661
report batch interval metric response module field commit 69714
request interval table client pool queue interval buffer warning level agent buffer request 97159
query audit thread retry client host port rollback trace 91767
patch config schema query 32286
field user access host user handler port role access debug thread response debug 31161
role counter user token warning batch index config cache token role audit token 49746
retry request patch response report trace stream 89652
stream host buffer interval cache interval batch value report level status patch commit 69031
level interval warning response trace update config 17465
value metric service patch port access token 48047
error channel report token table port module audit socket server batch 807
level service config batch cache access status 49074
metric request socket gauge schema request 30173
user window interval host error config buffer 3695
thread channel counter request queue rollback update debug module 11176
access debug cache role patch query token field 34843
commit gauge index timeout value rollback module 26563
thread trace status server level user token index 97387
buffer module error request token response server cache warning port agent host config user 26101
handler access schema client 87006
table agent window access schema session query token agent error report config 94765
server channel window request record level gauge interval handler status timeout field table 33898
handler token service report record 82837
response level buffer module token patch host level session 67663
counter handler queue patch 537
error service pool token trace field patch debug warning window user 14256
pool config queue thread warning response stream 50102
thread channel rollback user request retry 91826
value response service schema server window index schema thread host queue 33218
interval access report debug 56983
counter user request interval interval 64606
host request agent interval user warning 60836
error interval index stream 28005
level debug user timeout update patch session port channel commit 98781
request field service record rollback agent 222
access agent commit stream 95491
session rollback server channel warning batch agent warning handler agent patch timeout 67923
patch query thread warning retry status debug access cache status 44623
level batch service channel error pool 30727
stream schema stream debug batch batch 178
session server token level audit service status metric 21154
stream queue queue session pool rollback window table pool 38615
record server module port debug module thread 8889
status service stream thread report client client session handler gauge 41991
gauge index channel batch patch commit response client debug 9647
status record host field config service 15376
server counter interval retry retry error user timeout socket metric trace trace 9550
patch status counter host 55787
server value access client session rollback request table stream request value session stream 98892
debug report stream rollback channel module token debug response 43187
metric counter retry server level response channel index agent debug trace update 13995
value query session index field debug thread socket role host session table field 50276
trace queue host field update pool token agent index cache report stream 73528
server port role thread record module thread host role value record 57395
module value queue token agent 66065
warning host socket metric user response module socket 66331
session response service stream server rollback user response update 6756
batch request counter config 31655
buffer pool queue thread value socket 23963
index role report pool window response config 43392
user field agent user value token record field service query debug handler request user 27209
trace commit table interval channel rollback metric audit access thread audit patch agent 55669
client thread query channel trace schema 51806
agent interval request error module audit report table window query agent retry request 64157
response table response retry thread client request 57445
agent client query error agent window status gauge timeout rollback 80767
pool port user metric record session token update trace 14076
agent level report metric handler counter record retry window config service index client host 21986
retry buffer batch session rollback 43632
commit audit index thread retry patch report socket record 68939
queue queue role patch 