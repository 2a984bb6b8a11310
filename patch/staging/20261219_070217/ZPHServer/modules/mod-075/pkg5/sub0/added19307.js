# file 19307 of ZPHServer
try response request report access client 88305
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
trace server user trace retry r