# file 20382 of QVXServer
7960
server timeout thread audit schema module buffer warning response error warning window channel 66071
stream rollback user pool audit 24631
thread config channel response role 18521
retry schema retry cache field audit counter trace token config debug 97553
gauge report trace batch schema field 82329
socket error handler client service schema server gauge session query 4819
port session client role user 66965
port service trace timeout report user request 39884
user channel pool client patch access metric warning thread value server response 67331
access window batch window 85038
retry query user debug server role level schema queue cache update user 59462
request user cache request port record server error session rollback token session status rollback 95483
field channel channel cache stream value patch handler role buffer module 72687
request update stream user warning port rollback socket table report interval cache 97265
index socket level metric channel index counter request handler counter 83789
debug rollback agent field index schema metric error trace 52770
audit cache gauge thread 31403
port stream rollback trace thread 53846
queue server stream window rollback session value gauge timeout query request interval agent 32071
patch interval update server queue role buffer patch update 1214
commit stream debug config update trace token debug commit retry debug thread user 81472
update request report table 38837
index service port error session 89561
warning token host level 11559
queue channel gauge rollback cache interval client debug stream agent table window service 29651
config record report request 29467
rollback metric cache response gauge 47919
batch agent access gauge window module table handler 15525
rollback gauge service schema handler 94960
cache handler handler handler cache token stream index query 52956
window query field request counter buffer 36923
rollback cache query thread server schema buffer stream 9634
report response trace error audit 87669
warning user token level counter 22904
pool window cache timeout report commit timeout warning timeout interval user pool batch 87392
server pool request error commit table batch level 98834
batch request level config 34037
role report commit queue agent 47203
commit counter response channel module 42997
index debug commit channel stream request server 70309
commit warning request config session session report channel rollback commit table field debug client 24780
user debug commit access cache commit stream 10491
client status server client status window 23958
metric update session config request debug value access table 32806
report patch channel socket patch 85603
server stream error service port update handler rollback service 30345
port trace metric counter 42997
window handler audit status user module index 47046
thread agent table queue report stream warning cache 12139
pool batch com