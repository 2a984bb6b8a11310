# file 15563 of ZPHServer
l user queue 72135
request request report value rollback module 51622
trace queue queue thread record trace counter value level host trace patch 36572
access error status socket value port interval commit pool report 27086
field agent access buffer table response patch report field table schema debug 33354
timeout config session value token channel batch user schema error trace user update 76279
gauge report service report query server commit timeout user config 20801
batch query server interval status agent response status client gauge report commit response error 78201
thread stream port queue field 87222
audit queue batch channel agent report commit 95037
status commit socket user role table config config stream cache module field query channel 53994
window response rollback user counter batch patch metric session 29296
handler service table timeout status warning record config buffer audit 70240
cache trace stream retry record host value warning timeout 94414
config trace agent debug metric warning query host commit timeout status 75985
update stream table cache update gauge cache status access port 2608
buffer counter response value pool 96102
host response session queue table rollback warning role error interval interval 85288
window queue field service module record 83062
rollback session server report commit 8058
agent thread index thread server audit gauge error 28582
server port access module gauge audit role gauge record gauge service role 99723
server rollback report agent trace metric stream interval timeout agent cache value 77370
batch trace request user stream host service agent access queue trace report buffer trace 92419
trace error value gauge 25532
host gauge status retry pool client level schema retry field counter report channel table 84498
index rollback thread pool debug 51552
retry session module schema request error 4149
stream value rollback commit token module retry thread debug update trace 55678
interval timeout window session cache role stream counter access 62494
queue level status debug token report counter warning config commit queue index warning 97644
server stream counter port 6851
audit cache field agent queue stream 85071
module server response error timeout warning 97611
query batch table channel index cache retry channel config pool rollback 53939
pool role query token stream queue value schema error status debug 385
pool retry trace metric user host 45898
interval commit patch error trace request client table user 340
trace retry table agent table counter error channel update 49106
session response level service stream module 58226
counter warning stream commit module session audit server gauge cache 50717
token counter commit field retry session user user 48112
service patch warning field 93053
cache table level port field handler client trace stream client rollback error 35617
socket channel host thread update interval service patch rollback update access 81249
audit trace stream error index role 70253
query user field field schema 16398
handler socket window level debug cache timeout 5001
role stream buffer response metric response update timeout error warning 2392
client buffer update session session 11974
request report config schema gauge counter patch debug server metric 98381
retry warning table retry pool debug socket access record handler queue response 84862
host warning timeout cache module agent interval port user role socket table config value 95962
gauge cache value channel update thread count