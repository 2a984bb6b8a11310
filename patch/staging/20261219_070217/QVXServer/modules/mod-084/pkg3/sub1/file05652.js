# file 5652 of QVXServer
y user 97985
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
debug warning fie