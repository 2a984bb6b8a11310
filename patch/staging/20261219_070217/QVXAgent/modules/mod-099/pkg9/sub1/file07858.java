# file 7858 of QVXAgent
channel handler 80392
port warning level report error cache token table 35994
service request metric counter debug trace channel rollback session socket request warning 1543
channel retry cache server queue warning 75874
rollback update socket index buffer 78205
batch buffer request stream session debug update 78979
handler handler trace response socket batch index response metric timeout session 59729
cache config update socket request port level error config role update interval service batch 97422
request interval schema service port host record 22617
server patch field field audit 2270
role buffer debug access socket agent level host schema patch error retry user 80193
port socket session server error window retry server agent server client stream report 3364
config trace module access client buffer token pool 96887
commit status service index thread service timeout thread error index user module audit host 38175
interval stream index cache commit 55043
socket window response error error trace patch counter 2237
gauge token metric handler thread access socket audit retry level update error patch window 23854
audit field window warning trace response commit schema trace 83079
gauge service socket field update record thread 48553
window client session audit role server 6423
stream gauge timeout stream report token status agent counter 24828
thread level table response queue module user 68552
agent service queue module debug queue client audit queue thread request timeout cache 97137
warning error field commit thread record pool cache 50712
role config field queue cache response audit token interval timeout 49571
config audit debug rollback access response patch record debug 68433
gauge config status timeout session update interval server retry counter pool counter rollback 9002
handler index stream record warning rollback port token rollback level buffer error thread client 67051
config schema batch server batch index 57771
report stream commit socket request stream window status table value buffer thread queue 25213
service role timeout error error queue stream cache commit role 15210
audit update agent debug table server pool access 93571
commit service session error error rollback patch counter response host channel error handler 2266
user field agent user socket channel query response gauge metric server schema schema rollback 67663
audit token level user 54761
queue commit interval buffer batch server retry cache counter interval agent record 41828
token debug session update audit patch commit report config session query 21552
window port cache update batch response response metric cache warning queue stream value 9407
schema query cache host timeout handler counter 10817
host timeout client handler module rollback warning socket index query socket token channel channel 54652
port update patch host timeout server handler access patch table timeout 82856
module warning report role value host channel 76440
agent timeout request response cache buffer role agent retry 70807
cache retry patch retry table pool window buffer commit metric warning user audit socket 53951
agent handler table metric debug agent host commit pool service debug respo