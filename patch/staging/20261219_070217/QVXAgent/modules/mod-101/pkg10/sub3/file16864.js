# file 16864 of QVXAgent
etry interval pool window 9790
host trace response gauge stream status 70356
token metric user field retry host table response audit cache server client report batch 67673
module level trace patch 14835
query stream audit channel thread counter socket rollback 84500
trace stream trace record user access error field commit batch patch 65207
socket error trace queue access session field agent request 60070
access host socket status config table token query 61401
index field patch client record cache response audit status batch 40337
agent trace thread rollback trace stream pool 99263
warning update token module timeout session record channel access error warning status interval window 39291
handler token token agent value config debug schema session patch handler level 69534
table level field host server metric batch warning pool server cache token commit 10035
channel response token patch queue port index 28693
agent socket metric user patch debug trace queue request module access channel 70639
session port level thread socket response config 94548
user handler service record service 4318
index table handler value 53954
role user stream buffer role field buffer socket window server status field session 98105
service query level window level commit index 74231
role port user commit agent warning role gauge warning token 40710
service stream response token interval status timeout gauge rollback report 2089
request query patch request response metric metric warning patch audit 56216
table thread thread commit host thread window module buffer agent config 90345
table request commit value metric session handler token token client role interval channel 81351
host interval module index gauge pool audit audit interval 56359
index counter error access metric socket record 78693
timeout buffer role interval timeout response request server 71352
user config token audit role session warning field index 46756
level gauge role timeout field cache pool session pool service patch trace 72733
table service debug table host window role retry service interval debug 81387
patch pool stream request counter patch field queue schema response role counter 76145
error queue commit service debug trace patch agent field user timeout status 64261
field token token rollback batch client retry client role counter handler table service 40252
retry level agent handler stream timeout value service timeout session warning 47817
buffer module module schema access table cache warning debug queue 61524
role user service gauge report access stream patch warning 43066
batch table audit module config report gauge debug commit port 51022
user user query patch user config socket gauge patch channel 81014
warning request index cache patch rollback service token host host 1394
level value error interval batch schema role 47909
metric status role socket update gauge timeout index 88061
patch record client batch service 95373
commit level record schema batch report status commit trace module index server socket retry 91221
counter debug timeout request metric report stream stream index patch 83340
patch batch user handler update client socket field commit client access 5983
config server channel service agent retry 30180
patch value service queue counter audit role patch 41474
service channel retry field config update table timeout commit field 19330
counter schema report handler client patch query window schema service patch counter role record 54185
level window counter buffer buffer 47177
query audit port audit retry 76773
cache port gauge metric commit handler role counter commit batch service schema level 62115
retry agent session counter update rollback session window counter audit user timeout error 42048
interval window response access host metric value field buffer patch agent debug agent config 38064
retry record thread cache thread level response response counter server gauge 88616
table user commit host role session debug gauge counter host table 30859
handler error level socket session field retry retry metric session 85645
client pool queue interval session warning module schema window client batch 81538
agent audit thread query role config debug patch audit table request 22305
commit debug role socket pool audit metric audit 80812
pool field schema stream warning timeout channel schema schema metric buffer schema config interval 22429
socket timeout role handler table retry ac