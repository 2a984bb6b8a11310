# file 12631 of QVXAgent
annel thread channel table 78513
session report cache error batch cache window status counter buffer client 19586
handler audit service counter 17703
batch thread audit warning channel socket report port host host counter token queue config 83265
counter patch response cache metric port queue response pool handler response trace 40352
audit server commit agent access warning queue config window queue 36722
level report user error interval service index agent port report schema host port token 18779
response update schema module config interval value access audit session user service patch table 4085
host query table interval level 90610
value metric report user server handler audit 14707
rollback debug interval host error user query config metric 75581
interval service socket response record client query access queue level access request host 7069
handler port cache session thread field user client agent token client user service 34307
host query gauge value window table module debug client table client 72808
metric status agent warning access buffer metric host timeout module status timeout 88685
socket commit report table role retry timeout 50034
query port error timeout user role trace metric level error server 70422
debug host index window 73651
stream agent commit field error 89030
user table record query error stream patch value socket commit 4903
gauge counter server update port status host service handler batch schema request user rollback 74478
schema socket counter session warning session value request schema retry port commit update gauge 41117
interval schema token trace level commit patch warning field record 49322
role batch report buffer counter session level warning service 18923
report metric port handler 22570
debug level channel report batch gauge port status agent socket thread index 82785
query gauge queue value session report 43129
session rollback metric stream window socket table channel debug commit trace interval pool field 57750
client port response channel user host timeout server index record 14283
debug module cache stream 49416
handler role timeout timeout service value token agent stream query level gauge window rollback 29932
counter query server client session field retry trace cache report trace session 9968
request retry cache index status agent handler thread field session rollback update 67588
counter handler counter warning debug client module 32494
commit stream port response debug patch index config request value 84074
update service session commit server agent access stream user interval record 21849
host request gauge audit commit client level buffer handler record request retry counter 51836
pool channel user table timeout token response user cache commit 94497
config interval table report timeout token token token schema index user response stream 1765
host token queue pool module status 70458
pool client field gauge session response host request stream query gauge pool config 81973
timeout rollback trace patch agent 97825
index record metric host status error host metric client client 9721
index host role pool trace interval query 46774
queue access gauge timeout schema channel 70171
config handler access thread gauge stream agent role 81536
value warning table batch buffer token warning patch patch rollback audit retry host 82469
port field level status session 97605
handler handler query port gauge thread index 86619
host gauge status token interval server gauge port pool batch response index 86907
client warning queue user update level retry trace trace request handler 30555
user commit trace record query user channel value trace host 24464
agent stream batch update channel thread query interval client report session value 10107
window update field buffer pool cache error handler pool handler index service table pool 30502
trace status batch commit module report patch stream update 80033
timeout role socket update status handler 8503
query config query rollback handler response debug access query user schema socket patch 72376
agent field access status window audit rollback timeout error status request 36408
error rollback rollback commit table 54411
service rollback agent response status port update response service server 13228
report table batch request update level table status module 63560
config client buffer report handler client server retry audit table thread timeout status timeout 77278
query audit handler record table 44750
error table update gauge module commit level session 34801
request role response rollback warning config module gauge retry user 54237
host role request interval debug 34446
thread value user interval socket patch window 67128
rollback thread client module request audit report role 67655
update buffer table window update agent 41350
window retry request update gauge status counter trace level service 55650
pool queue port status host status 66353
interval user stream pool rollback 7247
stream report warning interval schema queue level server server 64060
retry token request update 1202
batch config service cache update service pool 27451
role session channel handler table audit query debug module pool error 23789
metric warning access status field warning socket 47641
channel agent value trace 82002
trace warning field gauge status report report module debug record pool counter handler 64793
response trace request handler socket error metric window response commit buffer error socket 21676
metric service access response batch query error client 33967
access server error batch update rollback stream stream 46600
handler buffer thread counter socket report counter 82028
index field patch debug port schema 1073
batch client window patch access index server audit 44323
status rollback patch thread gauge config report port 88012
module host commit counter role record error report queue agent debug counter counter cache 99028
window response debug table access role index record service stream module pool 53439
error update warning session level queue session 93474
index thread warning timeout interva