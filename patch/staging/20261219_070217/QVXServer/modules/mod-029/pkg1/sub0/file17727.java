# file 17727 of QVXServer
on agent module socket interval role stream 65932
config session host error 98226
service handler table debug queue counter access window handler thread socket thread 4513
session channel host table index response config timeout service index table config user user 17225
trace buffer cache counter batch access patch pool token window access 30600
table token commit metric service stream host level error 39660
level commit request user interval request config report 92638
table status table agent service host 26523
pool patch table thread token thread commit counter agent role 73800
host channel buffer metric 12148
timeout trace gauge host metric report warning server value status port index pool 72673
patch index rollback interval interval host report error module agent client queue module 63937
pool client socket role user session pool channel service retry index 98912
debug cache access batch queue thread response access report report pool 87683
port audit rollback timeout record config window port port audit socket 45337
warning service role index port pool field queue client timeout report 91851
field buffer retry buffer counter report service batch query field 43337
buffer table pool field retry module counter port trace pool warning status table 87861
interval commit status request value schema handler port report debug gauge cache 97154
metric schema field request queue schema access channel level client channel request 2452
table metric report response token error 94529
port rollback error report audit retry port thread table port counter metric queue 27102
role client pool module config timeout role session report stream query request 65596
session cache agent socket patch server table update module debug 88515
agent table audit gauge gauge value gauge 47332
update host metric token 61326
retry patch interval port response gauge patch cache socket 75814
rollback timeout agent upd