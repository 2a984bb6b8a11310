# file 22691 of ZPHServer
fer cache socket 63636
table config field interval 93570
buffer value pool retry commit token retry 65918
service channel interval rollback server role index port request commit 99244
commit channel query response index 54399
commit thread port handler config window gauge table config socket error access 68611
config batch interval thread field 97449
buffer commit interval stream field response record 73138
user retry client stream debug retry channel request trace module handler cache batch metric 68603
client rollback field patch handler agent commit warning 60331
commit stream handler level user port error table queue user agent 20852
session status commit client trace client ca