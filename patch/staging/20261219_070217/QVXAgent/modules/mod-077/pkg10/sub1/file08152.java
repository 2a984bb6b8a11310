# file 8152 of QVXAgent
ient gauge retry role error gauge role 79701
metric response handler config commit token host update request config thread counter request port 95875
level table queue module config request role buffer 22728
buffer audit agent debug metric server report role socket socket session error response 78383
client handler index pool request 75699
gauge report access host counter host interval role service interval response socket 84543
patch client session interval service 54006
warning response trace window role request batch 18911
retry session query config access cache status 55346
index retry client status cache user metric warning buffer config schema 31174
handler error retry config 44224
rollback access report service port retry queue record counter buffer query 50027
client record rollback query port query channel field socket 19771
gauge gauge thread field 65946
queue request counter request 2757
session client config report service handler config service trace query 48709
commit commit schema host patch client 65329
timeout port schema gauge channel thread token buffer schema channel patch thread role commit 40912
buffer record session interval socket value audit audit 55825
cache level session agent socket thread socket 5783
record pool user server role module 17521
cache field server audit 79304
interval user handler window field counter 59647
debug timeout metric cache status debug server gauge 98035
retry table retry report metric config retry error 31263
record client token port stream update role port warning agent channel counter 42782
window record request host record token handler cache 34316
queue warning debug rollback window session 31721
query report user request session batch 98700
port request port table socket rollback status warning query 91162
thread stream window level client access record session module query request error thread commit 88190
timeout client timeout metric metric patch 18273
server access index client trace handler interval stream server field update record rollback 32113
table session host metric cache level value thread gauge pool agent counter 58940
trace access debug window handler config counter client metric thread 65389
audit request status config 54577
response service agent session batch table rollback patch level schema server token gauge query 60089
level session query port server window service update retry commit 21378
window channel client status query window update port token session 24239
port handler handler timeout handler response rollback cache debug counter error field pool port 80090
audit interval cache timeout table interval level handler host stream update trace 47708
socket port gauge audit session index pool metric host handler 81996
interval batch error request role rollback stream 50924
level counter server status 33232
error schema interval field index schema port pool index interval config handler