# file 14428 of QVXAgent
 level commit retry value level index pool counter client role interval record 75914
session window user index index pool request thread report role audit 84956
buffer server request debug port index retry warning stream window level commit metric table 26491
role error thread cache cache role window config audit 60425
role audit query stream patch session 82671
rollback session level session cache retry 42977
socket warning timeout query channel 77337
query buffer report interval 32353
window update error user 37231
schema field schema level socket 93028
window warning commit role error 5952
timeout audit warning counter error cache counter 22241
request status debug interval queue stream metric timeout 60379
table pool field interval query config value client patch service server table 94396
timeout metric commit commit config request pool queue client record audit gauge debug 47657
thread session query access error batch timeout patch warning gauge index token 28666
counter pool rollback record handler 71419
client record role client query wind