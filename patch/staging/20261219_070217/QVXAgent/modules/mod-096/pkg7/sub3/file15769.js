# file 15769 of QVXAgent
error report socket retry agent handler window field 69937
report retry warning server handler port metric 11995
patch update handler stream access 70984
socket module value gauge server retry access 38501
interval audit value stream buffer schema timeout table warning debug 92297
table rollback pool patch 97980
debug rollback cache token value config window level buffer service config session config error 1141
port channel query queue module socket field role session value 52094
config session batch schema 27918
pool host server query rollback window record level value 51953
error queue cache server service request warning session trace role 86853
buffer window server access access access queue host token retry retry value 97202
metric cache service user pool interval config commit agent patch 95110
value response trace response status record 22142
role pool token client port level port 39562
socket metric token debug 51497
index token commit config interval table rollback 81009
host channel session status query rollback metric server session port 96601
gauge access role module role 34441
batch cache update agent query query client 20943
socket token audit timeout metric 8356
field query service handler interval index user host error timeout field 42950
handler socket request table 93315
role field level trace counter warning patch user buffer 42288
debug pool user status report service report client 66375
role retry channel timeout 77303
server metric query user queue error 7440
patch host user interval stream service level port role interval stream field schema 74990
gauge request interval index update index warning service port 8756
record stream batch debug role interval role 