# file 12428 of ZPHServer
tric warning rollback record level service metric thread handler thread 41940
client response role patch interval metric host port 68299
buffer window interval client metric field token thread buffer access gauge patch 27438
handler request batch role buffer commit counter patch trace agent response error server stream 82598
handler service report pool 88006
agent trace commit batch level metric metric gauge host socket status agent role 31000
debug patch field commit config role 56614
token module agent agent window socket 49903
port window stream channel channel user index commit response access debug metric report commit 46366
level warning access gauge 25738
report status trace index queue channel field access table 83118
status metric error client interval table status 25499
response record user channel level stream session role service schema request 3272
queue counter timeout window report response pool commit record counter timeout user stream cache 87044
warning query agent metric window counter queue user window response retry gauge error 22462
audit field host socket schema token batch access server port audit timeout value 39076
role gauge record field debug timeout retry queue error response 78393
module batch timeout counter gauge level pool report server service user 43183
queue stream server rollback client 80844
index query batch table table batch 69903
handler token field stream cache request timeout 68331
token commit access token batch patch host audit response stream error index 22249
value server interval service audit 32471
metric role user pool timeout server trace port channel service channel rollback interval 73201
cache config service rollback warning warning counter error report client host agent agent 37913
port request metric metric retry schema update 96667
gauge error update retry handler report rollback channel socket port 48408
access index cache warning service stream debug host report 3792
cache report queue value batch agent level interval buffer service response gauge timeout 73744
update access patch schema host error timeout field interval counter 72052
stream port schema table commit audit index rollback rollback agent timeout 22904
request gauge module retry retry field timeout record 58093
table query config socket status 60866
server channel rollback port warning server 74166
thread level socket metric pool buffer pool report patch retry buffer trace 43016
channel agent commit token timeout warning record 55364
handler commit query commit server user port host report role schema error session table 9614
role host warning service interval channel agent trace handler 7104
table schema user timeout warning rollback role error interval agent host pool 97884
pool gauge window timeout service query audit socket access 12492
counter session agent socket role access token index service 4854
host table counter request report trace 92217
socket cache index level config module error 64962
warning channel retry schema response commit pool 85927
field handler error gauge counter port config port handler warning rollback config report 21837
agent retry request audit interval retry commit access commit rollback 15734
warning access timeout query rollback service counter warning stream query socket 83979
handler value thread service 18525
status gauge request server interval query session role channel host thread cache 66771
cache module channel host field channel stream 35572
patch value report warning port user query patch socket handler error debug module debug 81693
patch field request buffer handler table request server 96404
commit index timeout error 44717
counter access role update update host index error response field stream session 61501
cache table socket record window warning timeout queue audit user 16435
user config client index service client stream value status record 10346
patch access config socket user rollback batch status 73050
port access port index cache update table port metric gauge window config 65124
audit thread cache config status value handler client 60877
module cache query audit level user handler handler stream table retry level 79929
query update schema schema access user channel config user audit audit update 41590
counter value timeout metric response agent token agent service retry debug record table 42828
queue session level interval trace patch session queue session record query level cache config 26990
record report debug service thread timeout server trace host table server timeout 67630
field user config role record request record level session client patch batch port token 97195
server token value config batch thread request trace host metric audit 48331
pool window counter query role stream module 37530
token config debug error agent timeout warning 94537
window index server field service trace server module level patch thread timeout agent role 71050
config access response module interval query index request counter 23041
channel table index window table table pool 77685
user counter socket trace service buffer report window stream 25485
host interval request channel trace token record session query handler rollback warning pool 28903
channel handler queue cache role retry 40771
request pool server window channel table 42457
schema report update gauge metric 52560
pool update role trace server server timeout level queue module record index 59921
counter field rollback buffer field agent level cache role debug batch value user channel 35536
agent update rollback report 20566
interval field rollback trace service update audit warning commit 39095
batch batch table request index schema metric 84528
level client request access pool commit report response status commit 73286
query rollback channel batch config index stream window user access 46807
session value stream client pool debug gauge thread error timeout stream 19500
index record cache rollback 6379
commit table client service 92879
report error handler cache handler error config rollback token server role buffer 71805
channel host debug client report commit query pool error 28069
metric channel index stream commit 84641
request pool server query value channel service 35770
counter index interval counter 69172
queue pool table queue interval session thread queue server service pool 77830
batch buffer timeout commit port update buffer client module debug interval index config 79300
channel client response trace port handler 16558
audit module trace service debug window warning query query 95624
update agent server config level role port report 63753
access schema socket patch commit query agent 30791
config timeout level pool gauge 21784
index role user socket stream audit debug buffer debug window audit 641
metric rollback access schema channel 88608
buffer timeout host buffer value thread table interval batch retry trace error 47252
update module thread patch server value field role stream level retry module session interval 27072
agent schema session query stream client module interval index status 54359
update request queue warning patch queue metric interval host value retry cache module rollback 62128
retry value report table level 89044
error counter debug thread 35154
client module cache counter status 15185
metric cache error record 97467
port user access user module 66844
query queue debug request server metric 673
thread host queue service window status table pool buffer pool socket value gauge service 95868
record handler value value timeout cache token request report pool debug port 6913
request service client stream counter record queue port module 2103
batch rollback thread pool status service 55382
debug counter socket queue queue buffer cache stream 68087
value level error table trace thread timeout 88585
handler token gauge config user user update session response trace 3896
config level request query table channel batch update port window 96405
field channel host buffer host warning host cache index commit 77514
server thread record queue request user response trace access buffer debug buffer gauge 49484
warning schema token socket warning patch 39659
module query channel query 83748
audit query queue role cache access 92187
server stream role handler trace port handler gauge pool rollback session value thread role 90187
queue query trace level gauge stream buffer stream cache stream 40012
stream module warning access debug 92488
user token rollback value retry service table server server 4485
index query stream record gauge table module window retry commit request 11845
server channel rollback debug retry handler service index 72831
agent schema warning client 65341
host interval record update interval update audit counter session status 47842
gauge user token batch channel client debug 73024
value error response server server field 11294
window audit session host debug channel pool batch 17267
rollback client trace batch metric window stream update status channel warning 76121
retry cache trace window update 98900
window role queue channel 88585
token thread window user cache level request update report interval index warning query 1380
module timeout port handler audit port window 57475
user field thread patch buffer config trace update patch commit cache host 66238
gauge session config table metric host rollback response token audit 39860
commit handler buffer rollback cache request schema error 13959
table module response role audit request table record module 41007
session handler module level query port field cache update agent retry window channel client 60177
counter commit token stream handler retry host session response request socket 36340
access error status metric 16759
port service host handler audit buffer host gauge index level 60627
value agent index report port table session 98109
audit thread update debug value retry timeout config user report schema window 47847
module rollback status schema report module window 55138
session stream status session 9704
schema metric session client handler error status stream pool 20104
session commit index server error commit pool port session warning report role query config 44372
commit record role metric retry window request 2105
debug socket module trace trace rollback thread pool buffer channel pool schema config agent 71411
stream access level thread update trace config schema response field metric 17849
session buffer host warning stream 93877
client gauge retry channel retry metric config index role thread user 6912
status user report patch index timeout 88712
status host role audit patch patch module access config role user field 97068
module warning handler client 39438
index pool commit window error response 26519
table stream port client port commit service port window 79190
channel client timeout status cache service window status metric pool retry debug warning patch 22418
counter channel commit metric server token response request rollback query rollback module table value 30251
schema index cache server service interval stream field 28429
retry counter config stream pool cache gauge handler channel port record counter channel record 40330
trace session trace debug 8049
timeout access update level 89965
port interval table gauge patch schema socket query queue queue rollback agent request service 98962
query agent config host response 21596
agent patch host record host user port agent update config socket 5064
port status retry metric user batch query debug value rollback audit role cache 94380
update trace record debug access 70784
queue timeout buffer access queue trace 43891
user retry gauge role access table stream client module field level buffer pool socket 37007
buffer handler module warning stream config batch error 71923
thread agent warning debug value port channel host access thread report update user stream 29230
socket host report metric queue window counter batch pool server window 57161
query token field pool server gauge warning server table cache handler 3161
session status update thread user access interval status 42150
batch window socket buffer config update table queue commit handler report 36908
token server port token request 6390
host level patch status user handler query error 23482
level report server response session token batch debug token 87997
host report socket pool user status socket server 16770
service report socket update error cache agent audit port window cache schema debug 67491
update patch service buffer 52857
schema socket session rollback update session debug timeout pool schema handler 21752
commit config cache config update warning schema token client report thread retry level role 60154
value record status agent port audit handler table session update gauge query server channel 52553
batch batch counter socket channel config module module warning access 52818
stream value counter host port client config metric query 5817
cache service port handler query session response client metric field interval config batch 93886
warning token query server field warning field stream rollback role config role 31659
host cache counter port client role schema 21979
handler module request socket thread record interval server 77574
audit level field report session 57700
warning request error table field client retry rollback trace role request counter pool token 74918
status counter stream request port 87504
debug session table client audit module host rollback update batch buffer module pool user 6690
token access table client update metric host queue role role service thread rollback metric 879
port handler response role timeout config session port commit 86052
audit status token thread table value socket channel session 76222
query cache client config request schema batch socket patch rollback commit counter trace buffer 34567
config error table timeout field gauge update role metric gauge debug server counter 188
pool query warning stream field field token trace field service 70717
channel handler stream gauge patch error index warning window 88606
server retry role pool gauge record level audit thread user request port 74142
rollback cache window audit status token host stream thread window 15581
patch metric port retry status queue client cache 42281
cache queue config response 94920
buffer warning gauge update module schema session 37085
module pool counter server query response batch agent counter host client 2439
pool interval value schema debug 73588
interval error timeout gauge service status 51644
record pool thread socket host port access record 61674
server update stream channel field audit server report config thread client trace window 79466
metric retry retry table batch query service patch 20411
warning retry debug report access table query agent request 7456
value metric channel channel token 35709
error socket timeout value token audit pool config 45324
role config agent report cache 35245
channel index interval service commit schema retry audit client interval module channel 44965
debug socket thread interval access agent session response audit client token level counter channel 69134
server buffer agent channel update metric metric value update server 61142
socket retry agent access trace thread role table socket 45059
socket handler buffer retry warning buffer commit config 94405
debug client commit queue interval service stream status stream queue thread 66314
index buffer queue agent cache batch batch access cache field 5335
cache session status server access level 99192
token record query warning stream cache window rollback thread counter retry queue socket retry 30699
batch schema response batch 46925
table service level error config trace client window counter window socket audit update timeout 59503
cache index update config host field queue interval handler rollback config timeout 23986
socket service field metric socket 23650
audit level handler agent 83802
value pool socket queue service batch handler window window counter level 95508
trace trace report response 6653
rollback port thread level trace session warning update record session gauge request schema 44360
report role pool table 94844
field service rollback status record access value user value trace 78667
host level query counter buffer interval audit module table response handler user table socket 6857
session client stream port window server 89417
record update buffer window service user gauge record buffer handler buffer gauge 20044
user handler host host timeout access agent session buffer debug record cache record stream 24033
warning trace value retry stream metric server port warning client 39283
socket agent error response service commit 99718
host server patch schema schema config module role pool 12090
pool window role port 43490
channel channel level batch update window session handler handler 78187
debug update config timeout 56526
channel gauge patch field trace port agent module audit agent handler handler 95283
counter module thread update module service module 48204
commit gauge query user metric 31171
value handler token gauge agent schema record cache port update index window error 19845
buffer module counter user config trace buffer access 58108
port timeout thread server debug table channel