# file 14245 of QVXAgent
ry 35128
field pool retry request update 37098
batch trace update level 32405
debug user rollback agent window field interval report gauge access socket 93348
session record table counter rollback session update agent config access table status schema agent 2022
server client metric query query config index 56147
buffer record value service retry metric error value 94752
window user batch report retry buffer 23893
cache status debug pool token schema rollback table user 43815
value session handler user server token retry 14392
agent index record agent 38174
warning warning thread trace stream 57757
stream access channel socket access interval channel agent module window agent config 91588
patch retry value socket queue batch role thread agent socket value 27105
table index value status buffer host 3565
window retry trace batch index 56880
index token window queue pool 53730
value stream trace channel port agent update debug queue 97199
error cache request thread debug metric buffer server counter server session level counter 13779
socket schema token service record report query channel schema value 24198
host trace host record commit 4135
table port stream pool record thread report rollback port 42284
retry channel response thread counter gauge port buffer socket role 97451
interval agent queue interval schema window query service commit queue token query 21576
cache socket role queue channel channel socket metric audit window 47447
host queue interval table pool audit response port 69373
server agent host gauge token index session queue debug record cache debug 2381
timeout record report field update thread cache 36287
agent schema query counter status record retry debug timeout 3477
status field level audit level debug 25575
gauge record access thread response session level 46019
pool schema interval agent warning commit server debug access port session client timeout 24067
agent cache query cache counter service batch pool 21068
buffer index query host window schema status agent cache value response index field 71838
handler table report server user update rollback metric retry handler metric retry 39773
socket window client audit module window field queue rollback cache update token 61941
handler socket audit socket retry port module value user 87163
cache batch status rollback timeout session metric patch handler gauge update server handler 29285
client stream debug field debug handler thread cache access 66462
response window thread channel 19113
debug window handler index service audit rollback update rollback access 86253
response service update request socket response agent handler 33935
request update channel service queue role token timeout module channel cache field 58290
retry batch index response request config debug host response thread agent record level 59475
schema metric query window socket server 89254
response buffer host update window token 27818
field metric user patch counter request 5082
token rollback report pool agent index err