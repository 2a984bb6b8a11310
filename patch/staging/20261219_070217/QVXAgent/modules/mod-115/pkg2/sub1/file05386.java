# file 5386 of QVXAgent
5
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
c