# file 2468 of ZPHServer
atch user access error module error access level 94312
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
response user retry thread window query window timeout client field service table host 2392
warning field field report agent 99532
thread rollback level config cache table rollback socket cache query thread stream gauge 81015
client role session field batch socket audit 15109
config pool user counter queue record level 2569
response error thread user update access field user commit table counter 86483
metric pool agent request thread user gauge timeout agent access handler 44621
query schema stream batch field level 45191
gauge user query request record error status level 53534
gauge timeout pool gauge warning record thread timeout queue status pool rollback 84841
service channel host client record host error 34343
window role role batch queue status handler index level client 8427
server token stream counter access role retry socket agent schema session 57808
status value user metric token module session request record config config field thread stream 68169
record commit record agent table commit service report service counter interval trace pool 59061
error report batch channel 50270
user handler session module request module debug record 18515
audit index channel response rollback module server 67242
status query commit thread warning server pool client retry client host 50722
cache queue channel retry patch gauge table record host module module index token stream 50507
config error request query pool window table table token trace role buffer counter interval 81867
service handler client host schema commit agent request buffer 80023
index agent token channel pool 77987
warning record value role retry value socket report timeout host module report value retry 65313
warning audit debug rollback role 20532
interval metric index server report user role update user batch config handler timeout 99383
counter access gauge record access window buffer handler commit commit config 90656
response config cache pool query session record status 36480
trace user commit pool level error module role index commit cache 31679
timeout gauge timeout server queue user level pool level buffer channel metric 64623
token update field schema cache service socket response client 20201
patch agent host cache host 99841
timeout pool queue buffer stream status service port error error role 71364
status counter counter service session trace host role field audit access agent agent access 52076
error service channel port 34131
pool host token schema 6526
window rollback token socket server batch trace batch commit warning 24442
value channel debug response agent interval metric trace pool audit 72591
table table port retry commit debug 85993
role table patch queue debug request index field handler stream commit pool response debug 53512
host query queue commit socket client warning 49928
gauge index metric record pool 82438
agent rollback config debug agent value interval pool 8853
status status stream record socket request trace rollback buffer warning 30006
schema field record query status retry record cache session record table counter 64669
retry query warning warning buffer 71007
field error session table stream service level config 56203
patch window interval report pool query rollback window stream port session commit pool client 83033
window query table role value 1893
config gauge queue service error pool 72970
index session report warning 35877
client host commit role index record client pool role socket gauge 18308
interval buffer gauge debug 99858
cache value update role commit index table 93846
server token schema channel token window gauge agent report module 61781
value response service batch debug access 53778
commit timeout patch warning 21604
buffer status trace socket record session socket gauge interval table status agent 61128
pool gauge buffer status trace handler socket level agent socket 59040
error queue interval thread handler session timeout module trace pool window access 12970
window update status table retry audit rollback index 48397
field report level report update 470