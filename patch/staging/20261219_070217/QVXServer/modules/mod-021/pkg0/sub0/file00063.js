# file 63 of QVXServer
udit access audit index handler token response rollback queue warning gauge value 93866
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
thread session server access 38484
status role server handler status batch thread warning queue value timeout audit buffer 32014
stream commit audit level value 3477
table port table retry response timeout audit 90818
session gauge client handler role counter index retry field warning host batch error field 82757
channel retry token update token query service retry rollback rollback 27521
cache window trace user stream user access audit 31602
interval request patch rollback channel timeout schema level service update 68819
token retry audit access record port cache 53402
gauge channel channel config handler role schema 13354
warning metric module trace thread interval gauge access server server 20607
module socket interval index cache error 51530
trace report patch stream report schema module token report handler gauge warning audit handler 96672
report session channel pool update session metric request update rollback update queue agent update 90062
patch user timeout timeout error host report host pool module 35649
agent role patch access schema