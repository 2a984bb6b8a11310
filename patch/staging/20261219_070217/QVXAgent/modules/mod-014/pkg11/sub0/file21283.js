# file 21283 of QVXAgent
schema window retry client update field server 5618
pool batch commit counter handler module access user token gauge stream rollback 94581
stream token retry module host trace 13186
error batch request interval error level 32784
access metric error debug port access agent token server 49044
handler trace interval config handler channel service record thread report status schema 58498
debug error warning trace user table report config response value host pool gauge 58346
server pool server patch server token retry agent 92874
session session query user level 46351
host patch warning socket schema gauge service status audit channel port session 76907
user token session query report audit thread access report port 83491
field stream cache queue request buffer warning update channel audit 55380
level access interval port token token request 39287
warning config table service index buffer client response 38859
status commit client request access interval field cache cache status handler cache patch window 95422
queue commit buffer query client query client role 48233
session user session update channel gauge access 61197
socket agent stream query request port token debug patch status 89927
query token thread channel channel timeout patch 57798
rollback error patch handler interval 8246
config cache rollback access table 41713
session gauge update schema token config retry field 41191
socket pool session trace role thread 61376
pool timeout schema field request cache query value field gauge 26068
client counter query level pool rollback module timeout batch host metric 4210
window timeout host field client batch stream 22763
index field patch session patch buffer service server counter response 87866
agent client error level thread 13318
access error access channel table host patch thread role response queue response update session 94307
socket retry debug pool config level 41949
patch handler gauge status metric schema response buffer queue request queue 80442
field agent request warning host table commit gauge gauge config counter interval 13936
debug