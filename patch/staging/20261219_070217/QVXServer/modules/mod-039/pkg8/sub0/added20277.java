# file 20277 of QVXServer
g token table token 77610
window field index service debug query record trace index host response 42107
rollback trace session table channel level channel server thread index record 76536
index server window token retry stream schema counter host index response session 98196
thread service stream schema service query status socket status level interval 42280
cache response module schema request commit session session value token pool metric user 88838
host batch level token audit commit cache batch request value report token 88609
token timeout thread error queue index agent value level response 28828
value schema index socket client record commit handler 68846
debug level stream cache client batch server retry 88202
response module module queue audit port cache rollback request window audit batch 86211
retry gauge request server index token level record value pool query debug host 14655
server agent warning level query 38635
rollback retry config response response trace field 17448
field metric status commit session 22809
host record config interval report level record index request batch batch request schema debug 89051
channel query audit pool error 8655
queue user level audit handler status role host status host request 4575
socket agent agent retry config channel request 24629
client pool request timeout stream 92899
update cache rollback table batch request table service 69343
handler update session record module index patch cache table response handler pool audit error 97674
level interval audit level agent channel channel update session 13756
module table channel token server session level server gauge update port role 41262
audit socket timeout channel error query queue status role thread 28760
thread access 