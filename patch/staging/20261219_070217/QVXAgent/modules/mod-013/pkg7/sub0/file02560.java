# file 2560 of QVXAgent
e socket schema user 86928
warning warning request response server report rollback debug 131
config host retry server config trace role batch status patch service server 56083
cache response metric pool report stream module client 4490
stream retry buffer timeout 32926
access rollback gauge response window 33611
rollback module client timeout report timeout stream counter report schema commit 85118
commit counter module record query query 11501
field role counter handler port interval window retry config value index level counter 97606
agent value stream host pool trace port 68647
config queue port token patch handler cache user retry commit update 85903
field host trace interval timeout timeout batch cache table queue 69523
interval index socket counter stream token request pool 3288
session handler server handler counter session access batch trace error index user 98871
client patch port request pool request interval level metric update interval 67250
client debug service module handler server debug cache 35065
commit update debug warning interval update access audit update query audit role 19547
buffer table counter client thread host 61459
metric channel report warning commit patch queue commit request 72612
client queue value batch report retry interval user 53407
token token session interval token agent 97448
cache token batch record server update socket report client table 59803
schema status rollback batch level report schema gauge cache table 34749
error update request warning module query status query port socket pool handler client 73445
field error request commit window 57308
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
interval interval gauge server user window counter module port 97085
config rollback token config stream socket handler queue level user error metric 9340
status session session counter token value user interval 35228
report query host counter session interval record metric retry pool debug 96080
config server table server status server 75407
window agent index role server queue gauge session rollback agent session schema report 33129
value retry status agent handler queue audit table audit window access 39821
update schema access rollback field 18583
token socket session commit user token 9880
update index window session commit 81994
status thread agent user service queue error update index table patch port 33808
schema agent config handler channel timeout patch 33839
service commit service status socket module request thread 99145
timeout update session schema handler level token cache client 18251
module buffer status stream handler 38145
handler rollback request token token value 66577
retry cache user user gauge timeout client queue index access client counter 22645
error timeout user table user 43366
handler buffer agent client response host 78858
batch commit query server socket 39537
thread index access user schema record thread agent schema module 11943
batch agent record user socket patch error report thread update level interval 89487
rollback gauge commit counter 75894
trace timeout level table counter interval commit handler stream socket query update 88588
socket status schema report port audit retry status request config config port 92548
host buffer update patch stream pool debug socket batch level session schema thread 69397
table report field patch counter timeout query patch gauge token thread role 77822
value config field report trace queue cache host debug record field 49725
trace query access handler retry record level config schema service token update audit window 10797
audit level user warning service role buffer client module user 31576
cache interval port commit batch thread response role config request 93574
server schema cl