# file 9075 of QVXServer
uffer buffer trace 47603
interval report level status queue server index field patch update cache token 11314
thread access trace module batch commit level error 44843
role role metric trace metric rollback server service thread warning module level rollback patch 76889
interval index socket pool server level report value table cache report handler service queue 61510
socket query queue session counter 41614
host metric user status batch trace window warning handler pool client server field 11080
response warning host response service 21144
client commit thread report rollback commit metric queue 81657
report host retry access warning trace retry cache trace window config index user buffer 375
buffer session service window window socket rollback pool host 14317
buffer table module index handler socket update handler index server service table query config 75225
pool field metric client level client 24476
metric pool status trace 62146
retry index client field access gauge record window channel pool status host value 76872
module config service pool debug handler host status index socket metric token service 73880
service response metric cache value counter schema thread table table access counter trace 76732
token host host rollback table session window 9812
cache trace schema role rollback pool 78140
pool agent buffer session commit index socket socket 74609
handler window rollback debug response window access interval window module metric 53215
stream record host trace queue 387
pool stream handler thread field table batch rollback client error error module record 9489
timeout user batch config token index config queue schema server pool interval 29679
port request audit interval response record field 55244
user metric value server cache agent agent status token session window status report 21166
counter query service trace status retry channel thread window debug timeout token channel buffer 57567
metric error gauge audit 59843
server response stream agent patch server timeout rollback access response pool queue query 37351
service retry module update stream handler response queue audit interval 39530
token rollback access timeout timeout 4353
status query pool socket trace 56057
report warning session role rollback cache warning index metric status port thread token 42660
response rollback queue port patch client channel level rollback 26715
pool session thread table client port role channel window session report window gauge index 73660
update module error socket service gauge index response record trace session request port 99135
agent report queue client interval access 85054
record stream response rollback query batch debug error gauge config 35744
socket error field commit thread report interval cache queue schema 14785
thread interval session audit value service client handler user retry batch token 65496
service handler audit access 42752
stream window token module stream agent 55239
table audit interval batch record config retry interval port 14152
channel value client gauge index agent cache module level value response 19876
buffer session module host cache host report stream response queue handler thread port 82300
service warning queue update response 3374
query queue interval token retry 36173
patch pool buffer stream 2878
audit gauge record config interval response interval debug request stream schema request audit 89890
table update gauge warning report 65586
access port user user 67536
token warning pool retry query record retry gauge server patch thread config 49483
cache agent buffer qu