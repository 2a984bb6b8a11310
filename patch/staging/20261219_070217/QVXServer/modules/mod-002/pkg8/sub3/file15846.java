# file 15846 of QVXServer
am status report agent response schema session thread table 95216
value error index role port host commit trace warning 94077
value port rollback handler record index index schema interval status 74716
debug role user stream window socket user debug buffer queue module gauge module gauge 44648
schema interval handler window pool service 55673
user request server user thread metric trace value agent timeout query 62489
metric error trace access status batch handler field query trace server session token 11409
gauge timeout report trace interval stream user port role handler role 60244
audit commit retry counter token level 62644
report commit patch metric table user commit retry timeout error buffer 6378
response client retry service value token record 46031
handler rollback token rollback index cache request status field module audit channel window 77671
server request gauge field buffer 81443
host server timeout audit 9790
config counter error config port buffer channel window error window 86251
timeout table window thread port retry warning token rollback index handler port response 8941
report table client channel config module query interval buffer config 21564
query batch table cache rollback retry config level cache request buffer debug warning module 97398
gauge update session buffer value trace audit request error audit client commit handler 25451
level port response table agent channel host report 91632
audit pool index agent gauge query response trace config error response access queue 35457
host server trace response 50385
client audit warning cache service window server 32842
config request retry user module 55976
report client level config cache thread trace channel handler commit index server 62556
commit handler update handler level counter rollback status status table level pool token 91096
schema field channel service interval schema 97952
update level audit audit audit rollback warning 53432
queue field status schema warning 63063
user socket debug server thread buffer session config patch module field 49225
role queue audit level field status trace role token server config service 46529
request timeout handler rollback batch record socket handler stream table gauge window 65854
level session counter trace error response response metric field 32337
batch gauge level schema pool 88515
service error host metric status role status report warning counter level value window 64146
agent field interval response value user 83502
table host trace access cache field response thread 36753
metric request handler client window response 61401
agent audit debug host buffer 34977
host record audit agent host access service handler host interval response record thread 61270
session table warning config cache 19630
audit record interval error access request window role pool value metric agent 54167
report status trace warning client config module trace client patch request 74356
stream error stream config metric service module session query patch stream 81726
record request cache timeout 25016
query user client counter report window rollback warning 39108
batch warning buffer audit 84750
debug handler audit commit commit session socket timeout 51559
cache access metric access 7433
metric agent session record level socket counter pool 78069
agent level user socket thread 39143
gauge access error handler 59499
query batch field gauge trace thread status interval queue service token 29936
response service window cache 61614
counter retry batch metric index channel config report table socket value client 45239
report index queue thread user user record level agent commit stream host 43976
retry module record patch 66264
role schema gauge request status 22565
schema host record handler service metric channel 32295
queue socket client record patch port warning 30334
cache audit query channel host server agent service 25131
query role module interval error role request cache status response status config 29236
value buffer field status warning config query window port thread agent socket stream 57062
thread table agent queue field handler thread socket field access channel buffer 87333
thread module agent module table token record error socket audit level update buffer report 36891
buffer service trace request index stream 16881
batch retry token module 79177
warning counter rollback config batch update session user thread cache token socket 75603
value handler handler module request config role field table warning 9569
host index handler schema audit audit query query warning counter rollback server handler patch 55748
schema host update channel warning 71624
stream schema batch handler value access index client commit 62420
debug patch timeout queue role config report level host field socket metric response error 58971
host stream handler buffer client trace token queue 46669
patch pool handler level session query rollback 76773
window counter agent debug response handler level interval agent socket thread index 62055
warning timeout timeout handler pool cache pool window channel 14890
server table timeout response socket rollback audit warning 29275
status metric service retry level channel response port server 5797
thread window stream handler field batch query port record record timeout port access 21321
access module gauge request agent 97197
access agent value port stream record pool session batch socket channel report table timeout 87545
request gauge batch trace host timeout gauge 86853
timeout counter schema handler user 888
status warning module level update thread 27455
record module record module status trace batch field report table 9028
channel client gauge config record session token warning batch 84173
response warning channel audit handler server thread level gauge metric queue window role 16643
batch request token buffer port metric agent server resp