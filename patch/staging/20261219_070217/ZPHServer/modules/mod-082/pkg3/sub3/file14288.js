# file 14288 of ZPHServer
trace update queue gauge gauge handler socket value metric 93932
window stream table session thread role value counter pool table batch 70332
patch session table record service 64716
counter query cache interval schema status request retry access 39834
record counter report report 85300
error response index gauge index patch audit rollback error value 22182
module channel timeout response token module table stream 12797
pool server value module schema 39653
cache field queue stream access table client channel request 72056
schema request pool field 35909
query session interval buffer access request channel 62516
channel counter trace timeout server audit 86991
rollback interval table metric 10541
server response role token batch response value 56221
audit token rollback socket level 79078
rollback report channel host token access host 11452
host level index counter thread 7164
config token request window level rollback role pool host metric 90308
user response buffer warning audit 54218
stream config level record query 24396
trace client config retry warning status handler role field 8786
host table response rollback 24585
stream gauge cache token status module gauge timeout audit 65561
rollback record client status debug 22895
gauge interval error handler channel commit config port request agent session token 71445
table counter server record session config channel token queue response warning 22487
window agent thread role query channel timeout 73545
client buffer role user config query record session request 22273
batch schema interval interval level error request patch level thread 12215
gauge thread rollback report cache module audit patch 17281
field table pool role level channel role server audit role 30221
metric status client debug 17695
pool stream config report thread report service warning token schema user port 13742
cache debug role gauge timeout metric schema patch record handler window batch role 54637
field module metric error access patch 68268
status server request commit patch update record token cache error update 96531
commit module session level retry index update server queue interval 84011
agent response field port response pool thread metric gauge config service token value 23779
batch service window role debug batch batch patch retry retry 39337
timeout token user batch metric field report 29658
index user level user counter error schema 74199
status error query window field retry response trace patch 42276
pool client value update interval server table 9614
patch metric cache handler counter user socket value socket token session batch interval 51134
index rollback gauge metric client value metric timeout 7615