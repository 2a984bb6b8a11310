# file 6389 of ZPHServer
ue timeout metric 88387
rollback config status query thread interval record handler response trace 82505
record error socket status module port 33489
window report rollback trace token schema interval counter metric buffer field patch 2410
config schema server server 72145
role rollback session update socket table audit pool status socket access 95140
query gauge buffer interval agent window value service service 92572
cache patch interval trace debug query status retry access update queue 86985
report gauge rollback rollback thread pool 28024
token handler agent response rollback pool user cache timeout batch schema 14449
socket client module rollback timeout buffer schema 81045
user table response schema buffer query update field session 20499
stream stream commit commit batch warning 82583
patch retry socket report access buffer commit debug 40496
user cache record field batch timeout error cache buffer user channel retry config 82057
window value agent timeout user port record 15196
config response token gauge commit status counter socket thread batch rollback trace 92765
retry table thread agent cache pool field metric cache batch 19458
debug warning role interval session commit 38890
request warning update module patch query module server response server status field 31070
value session stream table retry channel value role client 12257
channel metric port level error access report counter batch host error buffer metric 73530
window request schema table debug access update token module query timeout record config host 94775
client agent module stream handler cache error 53489
access gauge agent window update port service commit gauge queue debug level counter counter 54
stream query metric queue schema client record thread buffer query debug 13232
port stream warning index rollback value schema report module cache rollback token patch index 30935
level access field agent index agent request agent audit buffer 76566
trace request error service client metric time