# file 5999 of ZPHServer
t window socket cache 11905
module agent cache user 25459
query gauge client handler user counter metric token request index value 92773
stream session module interval interval audit host metric error agent 82500
level patch role schema commit trace agent counter warning buffer 41577
server batch client audit interval rollback query counter batch interval patch status metric 58540
counter debug value field query window port response agent server commit request error record 99909
cache query window update timeout role service counter warning 53862
retry rollback response socket interval role status error token window metric update commit query 70659
record timeout audit retry stream query response request trace host handler debug config 79321
warning query token query channel interval update level window role retry level user 50884
port token server port trace rollback value stream 19837
session rollback session update queue config value value interval update status 86188
update token record timeout schema 14948
index rollback warning warning 29293
client response channel retry schema error 52173
rollback response trace retry audit service module level batch patch server response 39047
buffer config server trace patch 97273
request access status warning batch rollback token stream 50229
debug queue access debug trace 16466
handler window agent table gauge buffer value field metric timeout user port 48919
batch thread report warning timeout request queue warning 974
gauge socket schema debug host record trace 44955
warning buffer port token patch service role gauge handler audit 26092
queue window session index schema token server 64510
host field batch socket config service user value queue value field query 18639
trace buffer service trace thread 21137
user table gauge audit schema window token 74302
agent queue token socket commit error 70252
report agent cache counter 26330
debug queue module field counter table counter table 98663
value server query report response report metric 53789
status rollback counter token query batch warning user commit 46302
module field queue warning socket schema commit role gauge agent value error service 7048
warning batch queue commit client buffer 38517
query warning server module query timeout interval status thread socket 87808
channel value record rollback debug retry gauge trace channel thread 85999
request commit update access role rollback host token 84959
access socket host field report service audit thread user update access handler 75334
channel access token retry role token report timeout 33934
metric buffer trace channel interval retry index update config status 26967
patch service window access update record rollback value warning 82070
host server schema session warning schema service field gauge 31566
config update report agent debug buffer agent retry window user trace warning 27453
role level retry update update channel index client metric trace 14608
role field patch queue report record status response channel error 26629
handler metric config report rollback level query debug cache commit session service channel 9466
record metric query thread token commit server role update token commit config cache warning 33113
counter field access value access rollback patch socket cache token request 27367
update metric query request server response 65965
server interval index report value token retry error 91333
module cache commit counter metric response debug 49432
response interval agent queue query metric agent trace server service record batch 80855
patch window commit query debug record 25019
queue config warning buffer client client 43835
trace token pool handler error token index session trace role warning token gauge timeout 93346
user table status interval user handler debug queue commit pool client trace agent value 28650
retry window audit queue retry debug debug update 79756
index token token thread level token index 5476
timeout interval channel field 39499
query commit schema warning pool role user token socket 80973
rollback status schema timeout index patch 9469
module commit channel thread stream access update user 44184
counter metric warning channel 56548
field batch table error interval channel batch pool window field 51325
value config interval retry gauge report table response 56283
port index patch field error pool port queue counter socket 50286
metric host queue warning value counter 45464
handler buffer commit retry index level socket response cache 4899
pool metric session batch host port user request server server table role 28129
access trace metric timeout 16702
gauge retry status record user 17135
pool batch retry error record 28389
client channel cache error module channel session thread module metric 19875
pool warning warning counter timeout request token 8554
table config schema service user cache trace response socket field rollback request response 93096
queue host request status port rollback field window field table queue buffer 88509
query report trace response cache patch commit patch table warning stream retry 86933
response table schema timeout stream pool client socket client role error 27270
error queue role value trace config 86003
field handler thread trace access channel gauge 8084
thread level counter patch access window access warning thread field 1636
audit record session debug value retry handler patch window index retry 2260
channel chann