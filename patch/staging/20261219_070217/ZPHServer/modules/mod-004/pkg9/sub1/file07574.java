# file 7574 of ZPHServer
onfig error channel 11325
thread client schema module query response window error error status request 34720
window retry port warning token audit module server 83729
pool pool handler audit schema stream gauge field value 57657
commit handler thread gauge 66089
value response level record pool metric error cache batch client trace token 21358
level table handler socket error commit thread cache 34466
error warning index session cache level commit config record client 79146
table interval server audit status user commit 96080
error agent cache access server index cache 45008
cache buffer request request request buffer query record status user retry 8359
token debug commit trace buffer record handler 1723
commit service update host audit server field service buffer schema update 63389
port socket channel patch session channel retry index retry error pool module cache 43783
error cache cache error batch value 68860
handler counter channel patch module debug user 69198
client level patch queue trace thread status config 73741
server service agent commit query window gauge audit audit 93113
role batch rollback index field 