# file 1606 of QVXAgent
alue access level counter channel access 41040
handler handler timeout update audit index table trace service audit retry token 79609
channel request report access report 54229
agent window metric role buffer port index error update level pool queue table access 63376
server client table request role client module token role 58600
cache handler thread error 62855
report record value service module queue config service 64854
status service channel field audit report config role window user timeout query warning 74264
server batch thread client token user update error port index config interval gauge 18363
debug role stream retry pool timeout buffer update value access config 56757
error audit agent session timeout buffer handler interval token patch 58116
user thread retry status retry access 59131
cache stream thread level debug debug handler field 10326
window level commit service client value status 2932
timeout port queue update socket report debug 17713
update value record level retry channel stream interval value interval level interval schema server 7178
client stream service record token 28202
p