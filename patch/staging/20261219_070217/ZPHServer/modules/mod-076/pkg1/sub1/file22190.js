# file 22190 of ZPHServer
er stream window rollback session value gauge timeout query request interval agent 32071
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
server stream error service port