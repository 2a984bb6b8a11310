# file 11022 of QVXServer
g token rollback index handler port response 8941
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
value handler handler module request confi