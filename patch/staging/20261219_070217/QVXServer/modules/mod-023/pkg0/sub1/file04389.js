# file 4389 of QVXServer
rt role socket socket session error response 78383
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
trace access debug window handler config counter c