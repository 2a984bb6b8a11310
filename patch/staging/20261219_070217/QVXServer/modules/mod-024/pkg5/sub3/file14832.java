# file 14832 of QVXServer
 metric metric interval 63962
record module handler interval 41085
cache host patch counter agent 32877
schema level retry pool batch status 8703
pool patch field commit access query config access debug error socket port stream 62611
timeout port host trace status schema client field 32680
gauge config error report 27063
token cache trace agent 74516
pool record retry warning queue report update module module patch queue gauge 27493
module thread commit user table metric role channel 86508
warning timeout value record report response report client counter buffer host request batch 57281
response audit request report socket channel 72935
cache request commit pool server access 72914
cache metric channel record session table service agent socket host error module table 75655
agent interval interval window debug metric role metric query window channel 55802
cache timeout user table config 4179
stream thread server commit handler trace port metric retry token channel 70343
agent error pool counter status queue stream queue port pool 57585
thread batch request window interval record cache value service client metric value 57077
queue handler query warning pool queue warning host window error user interval module 61063
rollback socket service port interval stream token 13031
interval schema table patch metric access request agent response level 22627
commit session user socket level query audit query cache service request cache 74916
status interval user warning thread gauge 15084
response schema request commit retry role query config field commit debug queue query 72157
query trace report value error service gauge debug value session agent 39684
value update pool schema pool session queue thread schema commit cache agent index client 35113
response window error schema metric gauge 44350
cache debug channel port token commit table host 27944
server queue agent st