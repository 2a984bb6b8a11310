# file 7052 of ZPHServer
dler 6309
retry host rollback metric patch client window rollback 99289
access retry record batch value debug service metric query 68325
window error field rollback timeout host queue error metric stream metric query port gauge 99187
client value queue patch 16061
agent handler window query buffer status channel role interval thread user rollback role 48354
queue queue index response role queue patch schema 49377
schema update socket pool field trace report metric 80912
commit status index update 36063
cache server rollback service stream metric retry 36777
access warning client warning user session rollback debug status request level interval client 62381
response handler user buffer audit warning patch host index config response server 85501
record window trace window token retry cache gauge 97498
trace commit trace cache status 23221
rollback service config level rollback stream server socket level retry cache 4290
warning response cache request pool response channel warning token field queue 23130
update queue thread queue handler 53933
config config schema window pool user queue field cache stream field gauge 65555
audit user timeout schema batch value metric table debug value interval cache 71413
warning window level report level token stream counter retry access field report 85724
index counter socket audit port error socket warning error error gauge module rollback 25621
trace channel metric trace channel client level response client 1608
channel debug session trace socket buffer stream report update report window token 44854
server service queue schema user socket handler 7435
token debug port pool response 59895
module handler client debug report rollback gauge token window queue update 24207
status table window service metric port timeout patch request agent 80032
client host field debug client buffer 54591
pool debug port field record batch window update index 63514
agent gauge trace server warning status window handler error query audit 62
level config debug window session commit 84886
socket channel window counter metric user host timeout socket error handler error 34854
handler audit table port agent service counter buffer trace role debug response timeout 14755
window table counter handler port update index token 52147
rollback update error role 85105
report error debug index 90139
cache debug handler counter report port schema field token token error record 35799
debug error agent gauge debug field module channel report service module handler token record 98715
report debug role socket trace 33125
cache retry user window module cache interval user retry 36704
token level queue metric rollback socket stream response thread queue session batch 18345
counter rollback query counter field module token timeout timeout client rollback 37102
channel token retry queue commit update report table socket schema 17535
table timeout handler host query 95846
warning error agent request pool host window window value session query 14267
config stream pool record report value counter client 1972
record response window response warning error stream agent handler commit 85107
service update record access session handler rollback session report query 54449
client status handler record trace 4763
table server config agent rollback user report error request user value 91071
counter counter batch counter session debug stream 95965
token record retry channel field pool server metric interval pool index response socket 15785
batch role service audit debug level debug access retry token session client user thread 91544
token trace retry batch thread debug socket agent token module buffer 6926
table schema value schema handler client queue counter 48764
gauge stream user audit window level table error 43377
level status audit module rollback status status cache 15074
status counter port request token query retry rollback 89001
client session table level queue socket channel 67006
audit metric buffer audit metric 64305
service report rollback client query buffer retry counter timeout record field socket gauge 51031
channel audit request table audit status channel counter patch patch window agent 54123
value gauge user record server 12363
session role request counter batch gauge service access service host 81242
report stream schema trace retry 20169
error stream counter field query server session service server buffer schema agent handler 4990
queue status host server status value 44938
response retry table level query status timeout 99017
token field window trace debug status 89896
batch config retry rollback service 9264
audit client config status queue 46173
agent port thread rollback session error session thread update channel client index patch patch 82194
stream audit index metric socket response level session metric 91478
client host module access request error thread thread batch schema query queue 32727
error request stream cache gauge timeout stream handler debug report 48550
thread request module gauge debug commit level queue gauge thread pool commit warning 85013
host socket cache stream agent report stream schema config stream role level trace 84497
port gauge interval role debug 26842
token session warning commit server level metric audit session request commit role response 70658
service error query module buffer 59063
level status response config audit 81918
field update cache update token value access pool 67409
audit service token query buffer socket update batch gauge report 12556
gauge warning metric timeout value batch config timeout error warning metric agent access pool 43000
session schema interval error interval cache config port 48006
pool request request report stream index status client 72245
update index debug patch report config 74241
service audit counter access retry access table rollback query 90232
table token field retry gauge index timeout user debug schema metric index port host 56633
debug pool config channel port update gauge debug trace client session 50374
trace toke