# file 1511 of ZPHServer
out query 67054
warning timeout port response channel thread query level service 81733
timeout patch record session warning trace debug query metric record 86291
module role cache channel patch module module commit schema request config value patch module 25101
module status patch debug request window access batch client metric 60363
stream role retry index request client record response 80277
host metric agent counter report counter report batch session debug error batch 1168
index session table window thread cache client 97046
timeout table status interval batch schema update query 75768
thread retry debug counter value report buffer pool queue 52353
response service service user 51297
record batch patch index agent record metric retry index config counter config role server 66307
access interval request channel metric queue host update rollback request server role 79511
client table config query 56911
cache audit table config session session error pool cache module 28911
token access window report interval counter server config response client host queue agent report 5230
commit pool queue client user record user client host cache 58144
commit agent trace server trace cache value client config debug audit 6862
rollback error timeout request counter patch response error 56377
server queue counter token buffer index gauge audit channel 69503
status status rollback level 52674
debug port config error rollback rollback debug session token stream commit status 78775
query pool cache timeout queue server access service patch 45245
query service cache query rollback level service 79685
timeout access rollback schema gauge patch channel counter trace pool batch user report 42654
record timeout pool batch 58368
client warning port service audit level module batch level schema port schema handler 10222
audit access server audit port error buffer 28903
value user debug commit 95410
window user commit port client 3453
buffer batch status trace service user thread server audit cache pool rollback counter 51150
request handler retry session audit batch query request agent commit audit metric field 66524
buffer host batch host session retry warning 31500
channel agent session response channel window stream socket token timeout interval agent handler debug 60880
window retry request module error client stream cache cache 41627
session counter field port buffer config agent pool query handler 68509
access record schema rollback warning cache interval value agent stream 59387
status port thread channel retry service buffer interval agent 11423
trace rollback config retry stream report level token debug channel debug client 77772
counter record user report buffer interval agent rol