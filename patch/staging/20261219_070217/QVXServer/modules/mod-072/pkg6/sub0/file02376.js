# file 2376 of QVXServer
n role agent client user schema cache pool table 71624
error warning debug record access metric config record queue 55506
report queue patch warning timeout 88656
session module stream response level response socket rollback batch interval field queue role retry 84698
query level module rollback config thread query 83809
counter value metric report buffer value cache window 75752
module thread user audit 92034
table query patch agent audit port metric patch debug retry table token token 63792
response access error cache metric client level patch stream value status socket 69854
thread client window host value trace audit report 17553
audit client session response queue gauge query retry counter handler socket 32927
cache status response pool index agent handler pool audit report 10388
query module thread report error rollback token thread interval 39395
gauge server channel access field retry queue 4459
socket queue access timeout batch 18469
batch handler module client rollback commit socket port trace audit trace update 53147
rollback commit request audit role config 69522
handler thread error warning thread socket pool 96065
patch cache buffer port metric port report interval report debug debug user 26153
response patch value update agent thread module port patch window 48116
pool server stream server queue 8769
value schema port patch host service role 4863
handler pool handler retry retry module error port audit level 30715
debug warning field session stream error counter counter level agent pool server access warning 23912
session response user retry buffer server pool index access pool 86913
role error interval error update 29710
port socket audit module socket schema response report update 259
token stream token value counter session error interval debug user 51723
warning metric debug handler batch cache field timeout timeout agent 31485
commit user status thread 64262
response channel channel field pool 14000
retry token agent update host module server record warning report thread patch 33737
patch session trace thread 47602
window port patch commit handler timeout batch client request 39973
buffer counter server config service commit 20553
window server server debug patch field stream report access socket rollback batch 43015
report request audit schema 35325
role trace trace gauge query session report port schema access request channel 81321
channel debug commit schema request retry schema report field response token index 12931
window server thread access counter module field debug timeout 92461
confi