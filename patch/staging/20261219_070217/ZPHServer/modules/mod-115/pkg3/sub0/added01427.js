# file 1427 of ZPHServer
 cache level 45087
update agent cache agent rollback stream rollback index 16744
update record window report session trace cache thread thread gauge 19069
pool interval client index config 14185
host thread timeout config 53323
interval index patch user stream batch channel request server thread thread config queue 58500
report level window config host counter socket audit 54379
query service server status value value server query interval client socket 77314
socket cache record value retry table record port retry 57000
client channel schema interval module commit channel batch 37255
status cache trace rollback response retry 36943
thread module service table port report response server debug retry stream counter token 36638
window server user status counter commit user queue token session table interval commit report 55659
counter debug queue warning debug metric 19077
handler debug rollback record session error pool error buffer 90893
audit commit pool response 89348
user audit pool debug 20045
stream role request config session session report error 21903
timeout thread port queue port retry batch status handler window session host field table 64147
session user response table status report gauge buffer trace debug service timeout 29662
stream cache query access error patch error audit 63857
client patch interval stream status user token service report 81817
rollback debug pool role channel gauge 92430
window channel stream request pool token port commit trace table query buffer session st