# file 14139 of QVXServer
ueue audit metric client metric channel 50736
client trace metric schema report metric rollback handler response gauge port timeout counter 37541
debug role thread value user field gauge warning commit value 80823
gauge interval handler cache client update timeout record session level service debug 46317
service gauge timeout warning commit trace pool interval 41460
port module user response schema socket socket field table port host window schema 60513
gauge agent status status handler access window user session debug timeout service timeout 5145
record response window request handler stream gauge level 70168
server thread module table handler config error handler agent module 57254
schema port host metric module retry token module token 38113
socket server stream gauge 72789
batch queue service request queue 36379
counter stream patch window rollback trace user rollback 97062
response commit timeout handler client report field 71226
trace access value pool pool schema agent handler level client socket error audit 41849
report patch handler pool query 20774
error metric error warning counter gauge window value cache session audit patch 38414
pool session host query cache metric metric interval 63962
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
server queue agent stream agent handler channel pool 90037
table access session client response agent record counter record port thread 56505
cache interval response config debug error commit thread debug config counter trace handler token 3760
thread schema warning socket agent error pool server client stream warning thread trace window 27016
queue client interval retry rollback access field config role access response update query 45551
commit window rollback trace agent query gauge counter query user cache access timeout service 26158
counter window interval thread pool retry handler 98097
service request token cache level level debug respo