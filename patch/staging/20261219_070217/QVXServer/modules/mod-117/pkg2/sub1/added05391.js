# file 5391 of QVXServer
90313
value token batch handler commit 74134
server schema error counter socket socket metric record interval handler query warning 27731
commit patch counter access buffer gauge agent thread field 66771
pool server channel timeout warning 13091
socket status handler user trace request error agent 95256
client module server thread trace query service record trace field 64969
config query server agent field batch retry agent handler module metric window client 577
channel report role record error audit role interval counter field handler 69182
client host access session window user timeout 9503
host gauge warning user rollback role value access error service counter thread queue request 84341
agent field schema config session port 39950
commit record level config response trace host metric 3614
config audit channel record query counter module service level window update thread batch response 81024
rollback stream index warning status 67556
table debug token table role host service access session 759
status host trace table pool audit trace field role request 26068
response rollback session request patch service handler interval field status client batch pool 42462
config schema commit server 87304
table socket server level report cache interval stream retry 99612
service report role user window service 73