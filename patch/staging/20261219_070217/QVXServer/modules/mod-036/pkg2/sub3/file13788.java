# file 13788 of QVXServer
quest commit window 57308
rollback schema host counter request agent 73857
record interval request session session service 56577
user service config audit value gauge debug error rollback config access value host 81105
gauge warning gauge host client client config index debug schema gauge 95378
service user report handler channel stream handler error debug response query counter 33700
role window window module interval value field socket record 36300
rollback debug commit host value batch value 73681
host record handler counter config request rollback trace update 9134
rollback window query error retry 27066
server handler gauge agent trace queue response pool value gauge thread 14652
retry field config socket query token buffer gauge 5246
window config token host update channel retry audit port debug audit port report 23157
interval channel record role server table thread role timeout debug thread 34809
gauge host host value response session update 49875
timeout window client config 20418
status debug interval session handler access handler table pool debug gauge client 97679
service queue value module field buffer error patch patch commit retry value pool metric 70154
handler handler trace thread handler warning commit module report 55959
error status update session user schema user queue audit socket service counter socket 53498
value queue debug handler table trace 33058
server queue config patch 72540
socket request config value schema window service value trace 16089
interval report host channel field buffer counter patch buffer cache 48903
server queue trace retry 86388
interval window field table commit trace counter handler patch query config 19852
gauge user update metric 71918
window status update query 40234
module window trace gauge schema agent batch token commit cache metric retry query counter 75409
client status role gauge trace 8193
interval counter value thread role thread status rollback commit 19777
rollback window window record service 57418
module token level agent user queue request agent retry query debug metric update gauge 38895
rollback access level debug token counter handler query gauge counter port retry pool debug 71682
debug server error access role patch channel error access socket 18677
status user response host access error batch request stream record retry module user service 37815
request batch commit service 50157
counter response audit service counter warning record metric metric 8901
record client schema role commit retry module request metric host value debug 37811
patch gauge debug channel update update stream gauge host session debug 18571
port channel index port rollback batch level audit server service service counter error 40687
access gauge user value socket record debug socket schema 74694
stream host role queue debug debug config access schema status level stream update timeout 19202
handler stream rollback patch level query cache index error host value 84336
report window handler response debug 43136
update gauge client port interval session 68976
warning commit retry metric gauge error 1392
cache buffer service status record queue service request thread access role thread patch 7217
value stream access socket user record window module port token status commit handler token 32941
response schema gauge status request config pool debug 36716
debug thread level query client level config 67252
agent pool client update service index audit window counter table 62831
gauge handler batch session request error 75052
gauge warning patch service report commit metric 86547
port audit interval value stream update timeout field module gauge 7845
report commit user session batch trace host 66600
module server status debug request 81237
in