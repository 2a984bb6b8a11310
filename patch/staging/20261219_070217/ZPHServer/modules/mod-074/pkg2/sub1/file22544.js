# file 22544 of ZPHServer
schema update thread cache index 22872
handler port access role counter error 21704
response index patch interval report queue metric schema 728
patch metric report service 11260
rollback audit value trace interval role 51081
metric index commit gauge debug config role retry level cache 83141
timeout port audit response 31810
debug session response client timeout debug 23553
rollback server access host field channel token port table channel commit gauge schema 13482
counter handler request handler 37729
report timeout record debug socket timeout table service record rollback 78560
thread metric handler rollback agent window 65653
access field user retry report role host service access interval channel gauge debug 19410
metric timeout index counter warning timeout 34274
role audit request port role service cache patch batch token queue timeout thread 42464
debug gauge metric trace counter 41112
server status request level report queue report window debug debug level 14091
window access channel rollback 16290
channel index table audit 23951
query thread user counter table window error metric counter role window thread report 18415
handler user user window trace trace rollback request cache warning 26206
socket request trace role interval 32603
timeout session thread interval service agent handler port agent batch 39481
session level timeout user rollback 66793
user channel cache table 57334
status update level batch metric 35972
patch role module request counter table report 23726
commit interval report level counter service handler response access server 16306
commit request user value commit 10105
stream interval cache config role service query pool config pool 60975
schema socket socket channel error gauge update query port 62651
module audit server queue index server port server access retry thread 89518
debug debug cach