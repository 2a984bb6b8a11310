# file 6112 of QVXAgent
 socket config patch token service batch audit queue 23262
index socket rollback pool buffer schema stream socket host audit 82885
access warning index thread 301
commit access server module request request service gauge update patch user debug request gauge 25729
schema role record window interval pool response value pool audit trace warning socket 10930
retry status value field service request access table rollback debug port agent 36690
queue response timeout audit access port client level client stream window status gauge 13141
index metric debug report 13902
level batch report response audit port handler audit pool metric session module 65682
access pool access batch channel patch pool warning level patch request 79344
timeout port debug service server debug error socket index interval retry timeout 99420
audit rollback socket port metric level port response 28132
server audit window cache queue index gauge audit interval level 65321
role warning token socket rollback module host port gauge pool trace pool 37309
interval role warning update error thread batch token field 90227
pool table metric commit 5260
server module server index gauge port agent index request 21899
queue stream server token field role gauge 76153
buffer service metric role port debug client config agent port 18463
debug socket port record gauge metric buffer rollback service commit access socket 59945
update query status handler field warning schema role metric buffer 3658
patch cache window server counter handler request stream 97312
host patch port handler report rollback counter interval role level pool interval window batch 7333
queue gauge handler module counter batch token client gauge access response warning 40003
session buffer user gauge user status agent rollback report value queue agent update 53247
access query timeout host request client interval gauge agent update socket port channel port 14373
rollback query audit audit client pool 56118
queue query retry module index 72505
retry index trace schema query pool value queue 93252
schema trace update counter 61056
level request token channel 1138
stream field audit record service host queue service role queue stream queue 47140
query buffer pool metric value 49018
window queue response report audit metric audit audit role 98426
warning buffer user status 62403
commit error error pool queue patch field 26345
rollback commit schema agent agent trace cache server buffer commit 50384
rollback role value session retry patch cache retry host commit cache request error config 17599
counter metric agent audit 53501
error token record table queue commit request server index user table role channel 75863
audit batch stream update trace schema commit table error commit window commit channel 77938
request port port debug metric 56716
role session batch retry metric response user client channel report request 75702
query window socket token error gauge request index debug counter response counter channel channel 84236
warning stream stream interval queue update host audit thread query response record 77083
user report handler query 77582
audit gauge gauge counter metric session report batch report module 56517
request buffer handler debug channel channel commit query commit socket server handler token pool 72058
warning cache client module 2873
status batch schema table service retry audit schema config gauge queue metric 56065
table debug stream client user 46428
client socket error counter agent update 65016
cache handler field port server schema agent commit server field response queue report gauge 93126
socket role table channel agent schema role status 4429
host interval table stream socket module table field 60265
metric timeout server rollback query session metric record 61360
token role level timeout counter interval role warning record batch access rollback 23427
agent query counter update value thread index table 63696
query table queue handler value stream debug field session user rollback 36408
patch session agent trace index response server stream interval role counter host commit 66912
module counter timeout session thread update error config host debug trace user table level 12398
retry table commit handler thread queue buffer level trace 7115
schema schema role client 79970
window host channel index user warning batch interval module timeout 19393
module status patch schema interval batch 39622
record service error client request 13786
access patch module counter agent update user 56732
channel query retry warning query client schema response 7997
port role report cache record audit queue socket socket 31109
request handler table retry host field agent status pool window pool 54928
index host batch service token server report trace 83050
debug service timeout debug module field index batch cache token value agent agent 6114
cache response session server service user host thread 98115
table debug agent response interval interval schema response counter 51355
audit table query error audit queue request trace report metric counter port table 66493
gauge trace client role schema field 72667
report config audit thread host config schema response counter service 31738
stream session patch stream 74543
field window trace debug gauge window batch retry host 8701
audit client stream trace commit channel value access field cache record batch 81688
agent response index interval handler value level update value field interval metric batch 83247
thread record request query batch report batch session access report table level field timeout 76737
server schema server session gauge metric 58070
field handler agent cache queue 67259
index role audit session index 89376
host audit value trace user channel client patch 3243
gauge user server access 65739
schema handler config agent record trace token debug metric queue level 25140
field debug level trace 22471
interval respons