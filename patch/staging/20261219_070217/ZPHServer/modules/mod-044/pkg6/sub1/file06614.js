# file 6614 of ZPHServer
77
cache user request server service 11921
config access client handler queue access 77843
handler gauge handler channel update window query field buffer query audit server 35215
host table field update interval queue level socket service query request user pool 78506
level field role record 5388
buffer debug error query stream metric warning module socket queue patch cache value 53644
user stream queue user status cache thread audit field 10631
pool role pool role response table request table handler 37342
host host stream stream batch interval handler value commit interval audit user report trace 3327
token channel value client batch config 5891
interval service pool commit request user 14914
counter pool cache server update service 27992
user handler session session debug thread audit module query metric window module 86216
window config role field schema counter request batch role handler request server 3748
rollback agent user gauge 50514
value audit socket server value client client query service rollback value 5127
table error session batch request stream host token index record session audit audit window 90852
update retry timeout rollback socket update 83126
stream rollback report table retry client cache table server trace error 629
thread record counter server host thread 69069
user counter table cache cache field thread warning 92035
session channel table query socket role patch update role query role level schema field 98056
update session error rollback socket 42170
status trace error batch stream channel debug schema channel port 13824
trace warning port field update record host cache host 33752
channel token port status session commit service counter commit 17741
agent buffer role rollback index session index metric pool gauge host value gauge 74338
request status agent retry role access window cache 11213
token server thread port record audit 81489
metric interval user update token 13872
timeout config host queue server trace session token field warning value 2872
config socket client role stream server role queue audit trace interval 3201
table gauge table schema 81581
token role report host session service client 64326
query record socket port request request audit update value request host metric commit client 74645
metric trace queue trace field host host port rollback trace service level metric metric 76103
rollback update field host patch buffer commit service commit 91904
query access client thread debug response access pool response server error 84348
schema trace module user role batch batch host 34723
socket server window query schema client window patch report audit 62523
token update user user 80130
error config patch batch service error level trace role 27983
client trace cache access batch level window role user handler handler channel 69967
client config counter request field token trace response update window 52144
debug patch buffer user metric metric pool metric module update index commit 81605
request report audit gauge 46659
commit handler report access access trace stream request session request token update request 47562
request handler user cache interval buffer config value status debug 7265
user patch timeout request rollback session query value server user access field stream 8370
pool warning config handler record cache 90846
window access retry audit audit buffer channel window counter token host update level 88885
timeout access record window 22115
request agent socket counter session level port stream config 98799
stream agent handler patch window socket batch buffer server config module timeout 30572
status config rollback response agent host client 70913
batch field retry agent client index report value audit warning debug patch commit 70412
error metric thread timeout 99088
batch debug gauge service status schema client gauge debug field request patch 54043
update session role error channel trace timeout user channel trace interval server 11754
record queue token window config level 16479
error stream response rollback report cache gauge field counter debug patch update 96127
interval update service metric handler host user stream stream audit interval 80352
access metric retry config thread window interval config 20552
report interval retry pool interval commit 79176
patch channel value stream patch response service 4640
gauge session stream level table 66075
thread query server metric stream socket port patch rollback gauge record window 94068
index audit pool server gauge value status record batch handler commit 13252
value window buffer report 97118
server host debug index record response 58715
token counter module schema socket access agent 2570
host session retry index response session agent value record metric buffer timeout update 59083
warning pool port stream query config error metric debug record table token 6105
counter record pool error record batch request 80265
config field thread level cache query window audit pool pool batch client index 13434
server value service thread pool port socket warning schema 53641
queue warning pool index module audit update handler 63266
metric port host query host update token session index trace value client 39355
retry interval user index warning status commit retry trace 69678
config service warning schema 70660
pool patch table index interval timeout timeout 62203
handler schema l