# file 2379 of QVXServer
 interval warning config 83860
client query port stream queue record pool queue batch index response debug commit 10044
queue audit window window host warning service status access stream 41967
retry queue retry window commit patch schema timeout interval request counter counter queue 37555
host session index response debug counter batch socket warning field error counter 31921
token service server pool socket error retry rollback response 76683
error module counter request value client config index error queue agent commit record 39734
table module window batch value interval 48559
audit level audit window thread token user audit request 53010
timeout buffer record role record retry commit audit index 95353
interval service stream batch host port table gauge index report commit client 79910
counter record timeout schema patch queue 83257
channel query client module update agent query socket debug 91025
token update record value 93420
config session port module request stream patch 70239
index retry stream port request trace rollback config server 9422
server response interval role channel index agent config query host 70827
access record session update patch module error 15618
batch table warning server thread host debug 57741
update interval thread host timeout thread retry trace port agent socket host 55718
error access buffer client gauge 78838
query commit agent schema role config user config service value module commit metric port 95585
socket rollback status port gauge batch access access counter request server role 70529
port audit service role access index channel socket agent record buffer index host audit 40247
commit session batch rollback debug audit timeout thread warning 40150
pool request role level index batch level counter level stream role value service buffer 14988
retry error host table index buffer gauge audit 30970
port user agent trace retry buffer status queue stream record agent 85931
gauge client request access client retry access table 58435
cache commit cache query audit channel module index report audit metric index 64865
session queue timeout patch queue port 81577
port interval role thread level 35472
debug user port config rollback retry role 95871
buffer debug error report report service value buffer window port level service user batch 13001
socket schema token level queue patch 44435
port schema patch server timeout query role 53236
record socket table role debug batch 93426
metric audit interval field session table 81946
index retry role handler response record patch stream agent handler 81267
commit role table report patch buffer server 47588
counter error pool client channel config gauge audit debug host token patch 97294
report window user trace rollback cache 23797
interval level table trace pool 24287
debug warning table status 19045
module patch interval module error debug buffer field trace client queue response 61385
port buffer timeout index session queue server commit status pool 23284
timeout interval pool commit channel index client request status patch role table token 67942
response retry query value timeout metric schema update report report 57409
token access table window interval role stream server request warning table role gauge 71512
service metric rollback buffer buffer audit patch record table interval handler 40512
cache service debug request agent value buffer token value client gauge level stream 61537
handler queue report module debug session field table config queue stream gauge session 74447
rollback port status cache rollback client gauge counter query schema access update 79912
queue module access service timeout 90446
warning service batch table record window retry module handler value value warning gauge 99205
buffer query gauge debug warning record retry user stream index index 21398
handler query window trace update timeout status table field thread 91887
access audit query trace channel agent 4717
handler index client error thread socket warning request report 44572
server role port debug handler 83985
query gauge counter commit agent role channel user client 25760
timeout report query report service server client handler request warning port access metric retry 64262
field stream counter server service server thread rollback schema timeout buffer trace 37534
gauge warning warning debug patch socket client channel host request host agent 37715
update value w