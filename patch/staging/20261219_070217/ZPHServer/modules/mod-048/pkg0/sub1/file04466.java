# file 4466 of ZPHServer
l audit debug 56978
access debug host port service update query report batch 66733
config gauge user service rollback audit thread rollback role 57533
record handler timeout field 47112
session interval agent service queue token audit host warning update 44716
index timeout counter thread audit commit module gauge 53399
client value status query table server stream thread access gauge 68511
warning stream gauge response timeout user retry rollback counter update 79566
access port request interval 17791
window config service table server status timeout host response warning config config status 99355
agent request window host batch thread patch batch 87416
gauge interval config patch record module retry thread access update trace batch 47502
table update host window stream status access warning counter cache 81057
audit trace pool cache queue record service patch query token 41824
agent batch update agent counter patch gauge 20043
client record role config timeout commit channel update record 41048
server status host gauge user timeout timeout update session host update 63122
channel response batch session channel report report table debug service trace batch 35975
patch patch channel agent token agent error rollback 86206
report server patch queue commit host host 1122
warning queue