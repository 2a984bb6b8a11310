# file 18028 of QVXAgent

port warning retry patch timeout table update gauge schema response user module 99335
response report buffer module 69684
cache stream counter window timeout record 83084
queue user thread service client stream agent queue module audit service error queue access 62887
debug agent value timeout trace schema table response retry thread 59749
trace schema response warning 83899
index index rollback counter channel role commit error queue 73293
service patch agent token 5636
audit table buffer queue counter port socket field config query socket gauge 78834
interval service config schema 8665
level role host debug host value token error server error record 48802
report metric table handler level host server record debug config counter request table host 38016
port status access schema cache response buffer server retry window agent audit 67542
access session role update interval gauge status interval table access status 73376
audit warning warning server index field rollback field commit metric status response module schema 23228
field token update user queue buffer 79228
user counter server response gauge 55287
update commit field user table queue channel retry query cache error agent metric 66282
value host agent agent audit 48680
session counter handler thread debug 46891
audit query socket interval pool session 15321
interval handler thread port agent metric 69515
socket record agent stream cache 15447
response client session module update channel module handler interval 80548
port report trace value access index queue buffer commit gauge audit query channel error 97198
update warning update response counter role rollback pool 17944
field commit interval socket thread module client batch query metric role 63596
retry token warning audit report debug response pool queue window thread 14354
field request report retry host host index query field token 47990
host server record timeout patch thread 49220
agent warning error schema buffer field queue interval 39304
table index trace report retry update response interval module handler table channel table 44033
access debug thread value patch stream config client service table socket audit cache schema 5