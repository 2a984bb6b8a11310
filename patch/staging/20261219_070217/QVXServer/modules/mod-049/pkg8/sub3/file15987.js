# file 15987 of QVXServer
7737
status server update retry user level window gauge socket host retry commit channel access 23166
cache server patch window retry gauge status port table value access counter 48863
queue response channel buffer host session module 99018
stream token service metric 16883
retry queue report record retry response channel role client 88200
trace role channel queue 40226
table queue audit rollback host token interval config 71317
config status rollback audit counter value field 48398
thread level table request status token gauge retry 23728
patch port agent query agent pool interval cache warning token 71832
record channel field value value warning host rollback audit value level 41902
status warning interval buffer agent 58802
index commit pool retry access query status warning thread trace window server token rollback 28514
interval batch record cache batch socket cache error schema patch index user audit 33201
retry interval thread client buffer field host 29093
audit access audit index handler token response rollback queue warning gauge value 93866
queue counter socket response socket config query 59788
metric level handler debug pool pool error schema 40551
trace field stream server error 71093
agent port level retry cache access agent session 11766
schema patch role token rollback 1841
error server queue response table agent host channel config channel request server 49157
patch response retry interval field 14909
query update pool trace handler 27958
buffer access index user service client query host channel config debug 22350
interval report commit gauge request value gauge module interval status window thread 2256
level queue socket table warning queue timeout table debug schema 85499
client config buffer error buffer error role stream stream record error 74731
value queue channel audit stream access metric 83274
rollback access window record server config rollback token rollback 44748
session gauge batch response trace handler record trace request timeout client session 56247
gauge handler pool patch level schema buffer patch thread host metric counter pool cache 7767
thread session server access 38