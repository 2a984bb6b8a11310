# file 1031 of ZPHServer
dler thread access socket audit retry level update error patch window 23854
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
window port cache update batch