# file 2314 of QVXAgent
uest trace handler warning access session token level module retry 82000
interval token schema client schema agent 79670
report audit window timeout stream record buffer table retry timeout 99843
audit retry server access gauge debug pool response queue report config token commit access 44077
interval warning user retry gauge timeout server service report index response config cache query 10457
trace agent record status socket handler gauge record warning pool schema 71855
config report thread token interval thread query commit timeout record response pool 81799
value user client port report update error record metric index value 41263
channel record access counter counter pool rollback port port 23628
socket service token audit update interval query metric 32703
field debug level counter 96474
debug port report rollback port gauge handler 85601
warning counter gauge warning role buffer query service interval user table cache trace 69715
service client batch error handler 79771
rollback field field handler field status field batch 67818
buffer commit audit patch schema agent config gauge agent 87805
service timeout batch update request session client trace pool 36271
audit socket trace trace access window table rollback trace 10256
cache request report port debug service report retry gauge handler request stream 82205
counter service response token response query channel port field 32202
module session handler gauge pool pool value debug table field interval thread report session 68737
trace retry counter queue socket buffer debug warning status counter index handler 62404
cache buffer agent queue status audit buffer pool 85873
channel config query client interval stream retry status channel socket role index audit channel 19235
window field rollback token 49768
field report buffer handler schema socket session 22528
session update response pool user rollback thread record schema gauge port 8776
queue thread patch batch handler port agent handler rollback agent update 53979
role retry interval update status rollback role 96635
host level channel request batch user 74215
query token error socket port module field cache level thread field window cache 36709
batch handler queue report metric access pool socket 8418
warning record agent thread counter token audit request config 49400
role index warning metric commit pool schema handler 54609
client config thread module service batch error socket buffer value table 62625
record table thread table table report value host warning client index request record 98366
channel interval response token value socket port channel thread retry schema schema user record 62889
record counter er