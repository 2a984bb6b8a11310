# file 10087 of QVXAgent
socket 8097
queue trace audit pool field client user status patch gauge user window timeout response 57265
token field timeout response access level role buffer user report value 65230
thread stream schema cache response role request port trace request session buffer gauge 92715
timeout response table error port patch update config 34464
port module level request stream config warning field 61064
service cache pool agent warning gauge cache metric interval stream client table field buffer 97927
status rollback thread metric client record rollback thread queue port patch 85434
cache level schema table 52236
socket role token client cache gauge 82190
update table debug module commit token host value schema 24054
rollback trace audit index module error client access channel config field timeout query 67054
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
counter record user report buffer interval agent rollback channel schema host level stream 89954
socket stream response host schema timeout query 81682
field interval service socket handler rollback level port rollback report value handler error handler 29057
index server service counter handler warning session audit queue 2703
warning window index batch audit session port queue audit request trace channel request 93947
metric handler port schema stream update 75345
counter batch port status commit rollback token counter query client report client update request 14179
thread field queue server service gauge host retry 92172
report timeout thread timeout window session table error field counter queue host 57106
thread access queue batch commit retry channel batch timeou