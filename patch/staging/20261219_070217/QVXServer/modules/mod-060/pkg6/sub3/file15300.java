# file 15300 of QVXServer
equest 29879
commit level counter counter client channel request schema field level status error index 97573
config queue agent record stream level report access token agent trace error commit handler 68390
pool agent schema metric cache channel request 48677
update session socket port field record patch response level host query status query response 81013
host client socket request patch 1608
buffer level counter service patch error socket field 75501
audit audit thread record thread pool queue access index 54207
socket request warning socket config update 13706
handler access rollback audit socket patch pool window gauge request timeout 44541
value user retry audit thread report 98474
metric status server handler metric 92222
warning rollback access index window gauge 8795
response role record timeout 43097
agent config client user interval host buffer module handler agent 26871
value error trace commit status retry role 77094
agent status agent field error response response interval level patch token pool 97248
session timeout query window interval request batch agent user level host trace value debug 75408
queue thread cache retry debug access error 12778
report trace commit status commit trace config user 2207
gauge rollback service batch debug field warning retry metric status 28726
thread role socket gauge agent batch request interval 18473
schema report counter buffer service table audit counter schema service level channel batch retry 1822
host role value module rollback batch update handler warning 34407
patch pool request agent user token index role user host service cache stream warning 49244
port index channel socket handler module session batch error queue port 90813
module user stream counter window thread query thread cache role request socket config 95203
field pool query metric request host timeout schema module 66154
buffer agent buffer port token buffer gauge metric table 93657
counter cache commit update level socket update channel rollback 93651
stream buffer gauge rollback patch rollback field config handler 76338
update service field socket user warning handler port timeout queue 71877
user host interval window 24327
audit server update counter queue role warning rollback record user interval schema 52275
port level patch retry level client session client 89920
field handler counter batch token report value thread config trace retry 7631
report trace queue access agent debug audit response trace debug level batch queue response 15323
rollback user index index socket response socket stream 3997
pool update counter field debug pool queue timeo