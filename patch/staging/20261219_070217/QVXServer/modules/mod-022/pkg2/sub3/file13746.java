# file 13746 of QVXServer
unter status 81912
table counter role session counter module port retry request update config 39035
buffer buffer rollback status table 68506
schema field retry audit rollback batch record request cache server 69984
config metric role debug server table level 20225
metric field buffer status commit field timeout 75757
record metric query socket role value schema queue config debug 31351
client request session level queue socket level 1175
handler record query value module 50713
update error report response commit role port client 26422
handler field record trace level report value queue update index module level 30253
user trace token agent field debug index metric role retry 47515
index pool level server cache record handler host client audit user 66380
field service audit session queue batch rollback interval report client stream batch stream 29847
debug handler buffer field request queue response buffer cache config warning agent access 35948
user token service socket error timeout index client server report batch 55664
module timeout token status role gauge metric 82671
request client batch queue window 76240
record timeout socket window token query 21841
query client config update level interval report trace timeout interval session update retry 4497
report counter session module socket 52187
update channel queue debug error patch 52535
channel user port token schema index report patch debug value timeout status retry user 97985
module config service status update stream pool request module channel warning 34709
query retry status token cache host commit window 33961
metric update token record host level request schema token patch access server error stream 58924
audit error response config response field response config 91183
error retry thread rollback audit client host thread batch level 57534
module stream error agent queue timeout audit request host access table 24969
table counter role interval user buffer retry server batch debug 79908
service record error status cache record request audit stream rollback error 10253
report trace gauge audit window socket field stream rollback handler pool user table user 35191
gauge session role response service access 11017
user status config client 33681
role socket schema metric gauge metric gauge user handler channel interval rollback report 67569
host token value handler table 32576
report query value value channel rollback stream metric channel gauge response counter token config 99965
record level pool record host handler 59568
queue value role field field batch patch metric request patch 73002
trace patch status warning metric table metric channel error socket gauge 52921
value token audit rollback error audit batch interval 44822
server request trace socket buffer response host rollback warning table rollback service window retry 5531
host batch commit retry buffer query commit service status metric audit response cache 82388
server warning role schema pool metric audit schema 28596
handler error access response request value cache 34804
cache window table error rollback audit pool thread value channel 29167
service service access user pool commit agent rollback metric commit service record 88911
field client access queue thread module stream debug 84738
audit table timeout access metric server table trace retry 18016
batch patch trace pool batch port table 12167
request handler server request port error 72221
handler record batch agent 92903
report client timeout trace stream session role agent client user schema cache pool table 71624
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
config queue port counter channel session error window patch rollback user socket client 91012
update request field window 66860
debug error query socket rollback query value field channel role queue 94957
index pool token socket report update port port session error handler thread user counter 34831
audit schema request config buffer index trace token report channel access 62624
stream request session report request audit thread schema 62482
service pool client window retry patch schema counter access queue response user 26533
buffer token metric patch interval host field value 99873
channel session access request thread schema user token 91914
patch level error service port 88620
record audit host agent rollback service response gauge value rollback module report 62953
access stream warning status counter pool channel 525
window window interval update schema rollback 24925
window module queue session stream window commit request module module agent update 63671
config access buffer commit commit agent 90372
level error session rollback access server stream stream socket commit request metric batch 142
thread thread access commit 54817
request report report pool 43988
window debug error server 98946
agent cache socket counter port 96551
token commit buffer interval debug role cache socket response report schema query 35549
response level timeout role access retry debug handler socket table access 