# file 10779 of QVXServer
back trace token schema interval counter metric buffer field patch 2410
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
trace request error service client metric timeout thread request 14731
server audit port window module query port 94652
field index gauge warning 28569
field counter response access commit 66198
metric counter schema commit record record batch status response config session retry patch channel 65382
token user rollback audit handler error 58066
response handler service module value counter schema cache timeout schema debug debug 73858
level status response level schema 73801
schema field error query rollback request schema timeout access counter index thread host report 30932
config cache pool timeout table report role timeout index timeout schema status user 17406
value pool access user value report 2302
retry window warning host access 18532
counter table access access record server timeout index user timeout status client gauge 52944
response session record schema value status table token table 74117
index server interval schema commit field timeout port response 25192
warning module gauge schema index counter status timeout 12509
window table timeout status metric batch port session client agent rollback 46585
debug status module counter stream request rollback table patch service agent buffer window server 89375
session buffer update role user handler role socket level warning module host audit 66428
host stream level session 20243
value metric queue module port schema buffer table index window retry trace channel queue 52812
pool interval user level counter gauge buffer handler pool port token rollback 80443
response socket retry role server commit counter 55893
s