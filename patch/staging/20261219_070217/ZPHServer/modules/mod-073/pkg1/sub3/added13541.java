# file 13541 of ZPHServer
mmit window table 66978
error report patch metric config counter stream config batch client user buffer pool error 44060
gauge status audit cache thread record channel warning access counter warning audit session 99974
role metric response agent 73259
gauge table commit channel audit 87133
module report server rollback token port buffer trace access error field server commit query 78622
value server retry field port field status stream retry response 78546
rollback gauge query commit agent schema status window status channel index window 86429
gauge channel pool handler session request 92939
pool response report service stream token batch metric server interval user value 58584
host client role report 72931
status debug rollback agent agent channel record queue metric counter module debug 47184
value table gauge patch response server 71459
queue debug error level agent field patch buffer 75977
cache status rollback debug audit config update cache thread counter thread interval client 97765
debug debug gauge queue role value session client rollback 45748
thread config record debug report pool metric schema agent report interval response batch module 59005
cache update error retry batch config patch response field agent error thread 10542
host session patch interval agent interval role thread field service warning query schema 3649
interval config retry query level batch batch stream status service server 44727
metric trace debug role access index index interval level cache access 81288
handler metric token metric user schema trace audit access interval 7371
interval status index module cache handler handler metric status cache 12215
error stream error client retry queue window access client client 81062
field error config status config buffer window queue session schema cache patch 63130
buffer schema host query debug access retry patch 80399
service cache response interval client retry interval value report counter retry host update buffer 37941
metric timeout gauge s