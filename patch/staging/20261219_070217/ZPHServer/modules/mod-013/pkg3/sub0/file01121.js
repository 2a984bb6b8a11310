# file 1121 of ZPHServer
it role table thread status service field module 56399
window stream metric audit patch request value agent handler client 29130
pool service query queue channel value 18807
stream retry socket value 41025
window channel level pool batch 12982
counter audit request cache record 44942
timeout response trace handler debug pool status status timeout 84670
port client schema rollback 54697
cache handler queue value schema audit host queue service 6899
role socket request user timeout retry rollback rollback 71601
config stream module index schema value response service error buffer 46330
metric record audit error 52420
schema counter role host response value warning report role 42293
thread session access commit level buffer patch channel error update 53439
audit cache user buffer level metric 28190
client agent interval timeout host buffer warning trace level server token report port response 41691
batch role queue record trace client 33198
trace counter counter audit agent socket buffer report config response 34472
port patch debug interval debug 17946
stream rollback field batch retry agent field host schema status level retry port 88612
level update request client cache field commit request rollback buffer error 51239
pool socket channel status socket stream config session timeout debug timeout module agent queue 55049
queue session patch status token patch module socket timeout pool 39535
table batch timeout table field value warning table 45382
level user service value gauge request schema window timeout agent response batch rollback value 19192
access error report metric schema thread 87276
rollback batch metric handler trace module session field metric session report pool 36957
level service status timeout request query request retry update window audit 53537
buffer access level socket port port counter 30343
port cache record interval index service debug 75887
user request stream record value stream handler 22097
error response table rollback user interval retry 45560
rollback report buffer session query rollback record agent counter channel buffer buffer window query 50822
table debug report cache update client 77600
user channel channel handler 80392
port warning level report error cache token table 35994
service request metric counter debug trace channel rollback session socket request warning 1543
channel retry cache server queue warning 75874
rollback update socket index buffer 78205
batch buffer request stream session debug update 78979
handler handler trace response socket batch index response metric timeout session 59729
cache config update socket request port level error config role update interval service batch 97422
request interval schema service port host record 22617
server patch field field audit 2270
role buffer debug access socket agent level host schema patch error retry user 80193
port socket session server error window retry server agent server client stream report 3364
config trace module access client buffer token pool 96887
commit status service index thread service timeout thread error index user module audit host 38175
interval stream index cache commit 55043
socket window response erro