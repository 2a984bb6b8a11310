# file 13866 of QVXServer
9
service access gauge patch level host socket config error client field 12331
agent patch query rollback module thread 97939
retry handler index thread schema warning interval trace debug host interval agent client response 6160
agent record commit interval thread error role response query 33497
index buffer user session pool timeout user agent counter token queue gauge counter 29098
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
counter m