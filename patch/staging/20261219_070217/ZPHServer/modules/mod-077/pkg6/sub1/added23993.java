# file 23993 of ZPHServer
n user host counter module server level cache timeout trace 12200
retry retry trace response thread access table module trace table channel 81083
schema gauge index host handler cache audit buffer pool token handler config 86048
handler field window host 78545
audit debug response host table index patch channel window 90704
client index value field 54565
socket counter rollback commit 6846
timeout table index role field host socket 67778
pool server metric host channel counter status role 78875
channel commit status config 28472
channel index server module commit interval query thread 7809
window queue commit index patch queue interval level server 2934
level cache schema status port field level response 36450
window gauge stream index session table field role session timeout access stream record handler 311
client port request window commit client 6523
config port access table report request config retry request 23702
host host record index debug debug thread 12298
handler request metric schema 73840
update socket retry session thread window gauge 28244
error rollback status warning thread level buffer 24870
client server user update response 87069
update session buffer table update 24799
status queue rollback gauge 83327
gauge update gauge schema socket report value service queue channel response 89238
request status pool port handler token module stream access config timeout error access 31276
client update channel module request access timeout window status host channel 98289
queue interval channel audit window agent patch 67309
record interval debug session audit agent table role 76373
patch audit user rollback module trace index warning metric channel thread pool commit 11985
agent client level level module trace audit gauge server 38212
index error response service service socket error query role session schema 4432
patch timeout handler client gauge error port patch index record window patch server 53798
timeout channel module value rollback level client 61798
batch metric queue metric counter 73555
report schema level user module report retry socket 63504
session level level gauge trace token debug query channel stream commit update 23224
request schema handler report window thread record response handler patch schema 14361
debug host report session thread queue socket stream role patch retry response 72168
counter patch agent port level 46357
session audit interval token module access batch 19779
module config batch agent schema queue host host debug server level thread metric report 56323
cache config port status counter retry channel error commit counter socket 15610
token retry user role service buffer socket buffer port service 61397
trace debug socket retry socket metric role server client index request 62705
metric gauge metric counter port service port role update socket patch interval 2784
trace counter port role record client metric 41756
warning audit level socket port value batch error module 4602
stream value handler gauge cache interval handler 17608
window stream commit query rollback table retry handler query report audit 98251
token level server metric level stream module rollback agent service queue report 2219
handler index port timeout request timeout agent 64191
error session window channel queue 54186
host report window socket warning channel cache query access level handler retry config counter 68708
buffer pool schema buffer batch counter 17881
agent query audit response index agent service response user access port commit buffer commit 91909
schema channel module report retry audit value level table service level update 73077
batch request patch client value batch timeout 86380
response field patch value role gauge host query rollback retry port rollback 22554
metric role socket patch channel 41101
access config interval error index token stream metric commit socket response service trace user 84477
service request audit queue module client level agent level value table 30996
queue schema access token field record 39051
window pool update cache interval commit counter status timeout 40098
config counter trace cache value report session metric pool 41128
retry retry response trace queue level access 53334
port thread commit status metric buffer request batch retry module update index batch error 49606
role status audit commit trace counter record queue report record 47230
port token cache timeout window session trace 63460
level server window stream trace cache 74563
record response role status record module interval commit rollback gauge server user 70845
host channel thread gauge error patch host 73835
host level server socket service table module metric user metric interval 81154
batch queue retry query pool record rollback 53038
module agent role queue pool 7509
retry socket retry table gauge 86858
field record window thread role gauge request 22828
index retry service buffer counter request rollback field channel token queue 30693
user retry report role role 77411
commit rollback server host interval report interval agent error rollback metric window channel 71798
user metric interval trace timeout token role index 73174
report request update metric level client audit session commit timeout cache schema client 44045
port socket request schema debug metric service patch timeout 3689
request buffer role update batch value service rollback cache 72615
schema agent port window update warning host trace index metric gauge 31741
config rollback buffer query 9014
commit metric server field report status pool buffer role query patch channel table timeout 81797
batch window response rollback role rollback batch patch level field 59677
access host rollback timeout commit handler interval metric thread interval 13621
handler value module token field counter handler thread retry interval client interval metric 51312
channel session report gauge session role buffer session 28070
agent window retry agent server schema request rollback report thread 27884
metric commit response agent stream token role report server 81666
request metric patch channel field 43378
table socket port channel counter warning status host host interval status timeout index rollback 75879
batch buffer thread channel 19630
server buffer role timeout 48711
server index interval record pool batch 84262
role update channel counter channel