# file 13983 of QVXServer
rt report stream value 18394
pool host pool debug host index patch window pool 37605
request session thread counter index rollback record buffer response server query audit channel buffer 88089
agent queue index schema user index debug user query table status 90805
handler role field port update status role service retry commit queue schema error 38081
port request table config status agent schema client 55825
level update channel buffer gauge host record rollback host debug response 48434
rollback retry stream window server pool warning 73523
metric host host module field thread 11899
schema audit schema queue 60374
debug handler trace service timeout interval client 321
index user update report error table retry counter host query schema value timeout metric 88387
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
window request schema table debu