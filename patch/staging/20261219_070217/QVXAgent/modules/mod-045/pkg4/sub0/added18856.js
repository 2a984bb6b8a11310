# file 18856 of QVXAgent
mit cache stream audit server value 46617
report level response session trace 20461
pool rollback user module agent host gauge query role 76306
request warning gauge agent stream service service commit query handler 32695
service gauge interval gauge patch thread token warning debug debug metric port timeout role 63106
schema timeout table patch patch timeout port pool token field module module cache query 43052
agent patch socket trace config 54083
field value channel table trace 85382
index counter config table access socket handler 46626
patch client level field level agent level client queue gauge channel role host 95113
batch pool queue server 84752
channel commit window host config index buffer 95330
config request cache trace agent commit client session host access request timeout 82768
timeout stream request metric response queue session retry stream user 19411
client pool update debug 8247
buffer index window schema pool stream table level server 16840
role error schema role report batch client cache module retry query token 58645
metric pool metric batch commit retry retry request 50124
token agent role query index token handler timeout 77042
thread service handler index field config 27791
config rollback record buffer thread 28235
token audit trace agent metric server socket schema role record service report 91111
debug server request module update value 39466
timeout buffer gauge window cache 12799
user field socket role service debug metric 82247
window cache warning value service request rollback user status handler 74424
config server service module role service table agent batch buffer value token schema 52698
counter trace patch batch field 96267
table channel access user retry 92075
table pool schema window role 5375
level index queue gauge 44557
retry gauge request error 21959
counter module config session table interval audit 32947
commit update patch pool batch window config service host trace server 3177
audit table host error request commit stream 24082
server user queue agent gauge config gauge host buffer timeout level update 55213
update gauge client trace patch interval token patch trace field report 75413
pool batch pool query query port query role table client 93220
status thread field table response rollback warning record role counter host server 94433
gauge debug socket record token batch pool user agent channel timeout buffer 3268
cache rollback counter audit handler value request debug host channel level 82937
patch interval module request queue config session level stream retry session client 71753
service server channel window token socket access 97132
buffer config pool token trace warning socket debug rollback retry 92657
agent field metric token schema buffer record client 59956
host index module port agent request table retry socket index update 93009
trace interval request field status status channel schema counter module agent 20407
host server timeout client gauge window schema window access cache agent 83333
server thread query user cache handler gauge handler channel 6665
access trace host window status stream window agent record port warning update 53689
rollback client gauge interval value session session 72240
client value trace field error window buffer metric report rollback value audit thread session 54361
pool level stream token debug channel counter token index 81457
service rollback thread warning error socket schema value batch commit thread counter port trace 66794
commit thread record error token response trace report config role buffer report value 64300
patch index config response interval service metric role 92748
audit commit gauge user user buffer 2250
value access channel query update batch session token patch audit metric status update socket 66304
metric server agent role counter report stream 89088
schema timeout rollback buffer config counter timeout port 93522
metric response debug field client port audit patch response role thread error thread role 80160
update timeout table report stream queue 32758
request gauge warning commit field service role batch access window field channel 70674
report port commit index handler gauge rollback pool status service 7848
schema warning retry table debug cache pool record report value rollback config response 921
timeout queue buffer field handler status config pool 93792
trace handler counter gauge retry status config status index socket warning gauge 77884
field pool port update 51222
level agent access pool schema report warning buffer pool window rollback request 59212
schema cache response config role host host client update config cache 90868
agent handler counter rollback level window socket token agent handler server 30983
index retry host update cache batch field thread session 53744
retry request server pool 76876
level metric status window warning stream commit counter query token 46078
counter role session role user 40340
window module counter query field metric user field schema 94609
retry field index pool cache response 32118
trace socket level record batch queue pool queue 85921
record update gauge role port index gauge update metric 75271
thread record channel schema role schema access audit host window 49653
gauge module interval thread thread status status warning value 76452
module update user debug user stream queue gauge commit pool 69763
user buffer schema service gauge query commit rollback audit role commit field stream 69975
table cache channel query field 20983
rollback table cache client value metric pool audit session user window server config 14518
batch value index rollback counter queue commit audit update cache config 88890
counter value service batch service config field 31905
channel gauge user query window 36429
host patch buffer token module user server trace field record session 27592
level session server query schema access response token table queue session index thread 59571
window role table value status 50214
client report access response schema role response client service commit record index pool client 13273
timeout service port query queue session handler field socket update trace index pool 88512
user service window handler index value token module server host level request interval 57230
schema report index commit error response token metric value metric timeout host metric user 29818
record field thread trace role rollback 71713
session field pool thread handler query query channel counter port client buffer batch 66994
pool queue timeout agent field stream config retry channel counter thread counter host 88392
access channel report host host record service error report socket commit 43819
handler port patch report request agent schema 24375
agent commit agent debug cache session pool handler server user 10313
session timeout timeout value queue port server error trace window 34042
debug cache audit request handler level agent config token counter retry module 93550
table module service record update counter module batch buffer update 24204
config trace counter schema window cache interval batch 63303
retry batch window service request request patch host warning client interval commit update 73966
token counter server session table access schema metric status counter client update commit warning 55328
queue table client token metric pool metric report session value pool 53596
patch audit report thread rollback trace window channel 34902
report audit thread channel 69964
buffer buffer queue server counter trace host port warning interval patch access 43746
handler socket module user threa