# file 15791 of ZPHServer
9098
rollback request patch query query field audit value pool audit 19298
stream session channel gauge value cache interval buffer response access 69925
metric error error gauge port port buffer record 80427
queue metric error token batch module report config value record 64945
rollback client table server metric retry 15057
channel report role query update gauge batch schema response stream interval 63046
interval response buffer update debug counter stream schema queue handler update record warning 43480
role audit host commit pool field 80478
timeout debug session port config pool session query metric token rollback server agent 19175
service buffer trace config error status gauge session level window 54798
index retry service handler batch module 76989
error server queue patch queue token retry server 44891
index retry retry client value user config client schema config client pool value 9227
counter module queue request value cache response response 61034
patch cache record index rollback metric role handler record timeout pool stream interval trace 77678
counter server timeout batch stream 85680
metric cache query request interval thread port gauge user counter query schema buffer module 89558
error channel retry handler 32939
token schema debug status module pool queue 68580
update schema update metric rollback user debug value report queue role 36688
host field counter table record report stream batch port level host value 845
status cache window rollback service commit window 43870
interval window access query value access 57194
status level index trace window audit patch warning config field 45740
trace pool module stream value service metric server response warning 49466
query user host error role queue service thread gauge value server patch 13369
debug report window value schema session buffer 8377
agent user debug window schema 78881
server index commit update module channel warning 94721
table audit commit response query level window buffer query 32260
update error service index agent level buffer debug server batch config rollback 32418
host interval agent stream request client status module response 37069
window interval query record 93030
request counter queue report interval value thread session role status interval interval 47021
status agent rollback field query 62534
response host retry interval rollback commit index field 53464
status config request module value queue 70249
request host retry gauge status table user config request request batch role window value 35661
error pool service service buffer 93228
commit queue schema error patch buffer schema thread window server 24452
server host port agent audit value session trace user agent status gauge stream 8549
handler rollback handler record cache commit status interval update queue config audit 45551
schema error socket server timeout warning schema service config handler 25119
retry session retry thread error 45790
counter metric interval thread schema gauge report module host thread response client batch counter 99024
rollback pool trace report commit socket interval queue metric metric level host batch commit 46217
handler client batch update table socket service session server 75902
schema role client counter warning status buffer record retry agent port gauge 22905
query handler field stream audit patch index host client module update 72221
report access rollback value retry record thread config role port host debug 62685
commit cache gauge config response rollback audit token query token table 78035
field pool session port cache buffer service buffer port config response handler retry 65804
stream retry level token 26071
session module queue query client 53460
socket user host pool access index index 81495
stream buffer config client token schema audit gauge record role index 96339
queue module handler update 81073
counter token user response port error interval thread queue 54375
debug agent agent gauge timeout queue update status stream batch 96036
rollback field counter module patch patch interval request response 96435
port table update field patch query buffer retry batch update report 13515
rollback counter session response 10266
commit host user audit cache record metric 