# file 16576 of QVXAgent
 interval 47021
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
commit host user audit cache record metric gauge debug handler window 60725
gauge interval config client batch counter 5867
handler field debug debug buffer response service report 60727
user agent access stream index port 78477
audit debug queue retry host pool service debug token config 17899
queue thread schema commit batch handler request module handler thread rollback server report 67147
table config field request buffer socket gauge counter 439
socket access report value 91369
warning status window update query access 4568
user agent port window port client request schema role host 41095
index thread report debug status window metric schema 90862
field service user channel error access role commit status trace module 73684
interval audit counter update request report warning module gauge handler window index debug 90645
buffer request trace debug 35452
counter buffer port window value metric client 34530
hand