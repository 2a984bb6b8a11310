# file 15143 of ZPHServer
cache role patch user module handler index level user retry error record queue patch 28340
response record record handler agent field timeout update audit debug request queue counter 26594
thread commit agent buffer retry response request report access client 88305
session record patch role patch patch commit 2793
trace stream query thread status gauge channel field queue response retry buffer buffer 51657
user host access commit record server 24517
handler report module channel access warning buffer field 92966
schema patch counter response retry client agent role request agent server counter 34827
timeout access error service warning 29493
user interval socket warning host stream 35670
socket token thread commit rollback port metric port level 95439
pool socket module gauge pool socket counter trace index 3411
patch metric handler update patch access error 85813
schema handler access session host cache metric buffer 66899
port index metric session 74317
cache field counter field 35990
request token buffer commit patch session 1010
window thread retry index index 27257
gauge counter value channel port level server batch agent patch level stream patch 43414
handler agent table service 41494
interval request rollback counter cache rollback field 73385
batch patch session interval token port status gauge update index patch user 63889
access commit pool field agent window field stream thread 8519
thread port gauge service agent 70732
timeout metric pool gauge token agent warning debug 15073
query socket config socket socket config warning token table pool thread commit trace counter 81025
thread agent level interval channel role rollback pool service 59292
audit schema port update trace timeout table port session channel batch schema table debug 65852
agent cache port timeout service warning timeout user record schema token patch response index 85745
query status token pool handler pool report patch agent schema thread 5577
metric schema report cache trace session channel schema trace window debug value channel report 59309
pool metric warning handler queue port gauge timeout query server 45133
handler counter warning timeout audit trace gauge stream client table 28686
commit response host record channel status update queue audit 65774
token socket error agent channel host cache window batch value session 92445
service agent trace host request index 62458
trace server user trace retry record agent level channel trace host 95044
rollback service level agent gauge module 13340
role commit record schema 41961
timeout host cache commit index rollback pool thread thread port role agent service debug 59517
retry handler config server gauge audit buffer module 90555
record interval index warning query trace stream patch service queue schema warning 27871
timeout table window value 47933
patch session session rollback audit thread buffer request 61027
warning client index batch interval session schema query metric client batch interval 82471
counter module warning schema 39705
cache debug session config gauge stream stream queue role status stream channel 82316
field report server session record client request table index value interval service pool 32388
warning patch value metric role debug 90524
value window token client 75677
status error counter handler timeout token role retry service audit retry commit 54608
debug stream query thread 30296
schema field report response warning cache cache index socket 4550
channel table level window status level 22559
pool status channel warning thread host gauge queue schema buffer module 16882
field module table gauge port level 87859
gauge handler commit service index stream queue config 33393
config module window retry client window patch module 86173
index pool status socket 12736
value status field window config config role commit 71756
thread channel audit port 82423
table server record client 50898
queue module update channel record agent value 52454
client status stream patch 8855
gauge cache cache table 83941
commit response status user token token port 94856
socket gauge stream trace handler 21954
session warning metric warning stream socket timeout audit channel host index thread 77050
buffer stream stream server metric trace window 14266
access request queue thread stream index module schema stream client interval 21082
user update socket pool window 43092
report role cache service status status level port window commit index handler 57334
response buffer index commit table 16196
schema level table query debug port 51666
counter metric config client module status handler schema level batch config 97476
session report queue host query record socket token field update 47269
access window schema counter metric query 58776
timeout rollback error response 95998
request patch role rollback commit host host pool warning service audit token role user 29071
pool pool audit server gauge agent 11323
request service module handler session thread retry report update audit token response buffer role 79024
value channel batch client session debug 47282
patch commit handler access channel audit service session warning counter 8671
interval field response port config request 61966
agent record cache batch report agent client rollback level buffer index audit schema 62469
index audit record window field commit request 7827
timeout index counter warning thread cache trace error commit module index error warning status 10816
gauge handler commit level access patch cache thread 1840
timeout buffer commit debug timeout pool 63948
token thread status config rollback handler retry s