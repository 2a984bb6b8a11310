# file 2719 of QVXAgent
hread response gauge level port 46498
pool field audit table commit module batch queue role interval 70101
value stream record queue request commit interval role 18759
report error level field value 85667
commit host service host interval module service field audit user metric 76583
server access socket user field audit debug timeout pool 22359
port patch service host interval update field host gauge queue 30187
interval debug update channel retry level host 87992
token stream response value gauge port thread session access debug value 92076
request thread update module agent pool request warning 25296
socket host stream debug pool gauge response record gauge handler rollback thread session config 71539
handler commit batch agent client service trace session 13132
patch client user error debug config 94613
module buffer batch server value field 3260
record record interval metric service status 32157
report session index gauge access window module record field socket port 14970
audit cache trace debug counter window agent trace field metric patch update 87311
config gauge thread trace batch audit token retry patch 75377
counter retry patch error server 57756
cache level index rollback thread warning batch index 36043
queue patch status request role service warning pool report request 43239
query batch commit query port pool module record 433
service response timeout interval debug service handler query pool 32812
session update agent debug metric index service query access client status session thread update 83580
token query index value 42569
stream host update client queue stream thread thread status retry record session 73294
queue value request error report socket retry agent handler window field 69937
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
patch host user in