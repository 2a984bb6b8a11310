# file 9351 of QVXServer
ient interval table status 25499
response record user channel level stream session role service schema request 3272
queue counter timeout window report response pool commit record counter timeout user stream cache 87044
warning query agent metric window counter queue user window response retry gauge error 22462
audit field host socket schema token batch access server port audit timeout value 39076
role gauge record field debug timeout retry queue error response 78393
module batch timeout counter gauge level pool report server service user 43183
queue stream server rollback client 80844
index query batch table table batch 69903
handler token field stream cache request timeout 68331
token commit access token batch patch host audit response stream error index 22249
value server interval service audit 32471
metric role user pool timeout server trace port channel service channel rollback interval 73201
cache config service rollback warning warning counter error report client host agent agent 37913
port request metric metric retry schema update 96667
gauge error update retry handler report rollback channel socket port 48408
access index cache warning service stream debug host report 3792
cache report queue value batch agent level interval buffer service response gauge timeout 73744
update access patch schema host error timeout field interval counter 72052
stream port schema table commit audit index rollback rollback agent timeout 22904
request gauge module retry retry field timeout record 58093
table query config socket status 60866
server channel rollback port warning server 74166
thread level socket metric pool buffer pool report patch retry buffer trace 43016
channel agent commit token timeout warning record 55364
handler commit query commit server user port host report role schema error session table 9614
role host warning service interval channel agent trace handler 7104
table schema user timeout warning rollback role error interval agent host pool 97884
pool gauge window timeout service query audit socket access 12492
counter session agent socket role access token index service 4854
host table counter request report trace 92217
socket cache index level config module error 64962
warning channel retry schema response commit pool 85927
field handler error gauge counter port config port handler warning rollbac