# file 8488 of QVXAgent
 report 3792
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
rollback client trace batch 