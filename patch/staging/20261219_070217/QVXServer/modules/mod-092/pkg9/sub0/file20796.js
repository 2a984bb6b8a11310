# file 20796 of QVXServer
rval retry 78804
field value user config response metric metric pool level status buffer config host 28284
value record query buffer status 49937
level warning schema update session 16900
field metric host status agent metric module 25389
host port schema token 65337
schema index handler timeout status batch socket value handler patch window server report client 11261
metric access stream config user stream agent status 4808
port metric buffer table 88847
host counter role config record session buffer timeout 30149
config user metric record socket metric trace field timeout level 47762
record warning batch session commit client request channel timeout 40177
metric debug schema service server host access 38283
session service index config field 4903
window user debug queue record value socket stream channel response warning update 25451
value value schema channel access record retry error commit commit 25936
port handler debug rollback socket 70444
table update module channel report session update batch user 95143
record batch session counter stream 73380
socket record user record value commit handler module interval 24671
rollback commit port status pool commit patch 61880
module report config window queue thread agent 78115
buffer host module role interval port request update client client client debug 65575
role audit index trace 10599
cache handler commit debug agent 7185
trace field thread audit access config trace status warning audit buffer stream 60311
module port gauge debug request timeout role window 54492
user level metric error server buffer gauge server response host warning 86030
schema error status error module error channel patch user 66216
socket batch host module gauge pool metric port debug level server 22105
interval module metric buffer user batch channel session server 19826
commit schema request service stream batch 44137
buffer retry status session client update interval index commit table access report update 22582
cache debug value queue level token role agent port retry field handler schema 57105
interval timeout status schema token stream 51514
value timeout update retry agent host access table level host host interval audit gauge 40450
queue queue query interval response module trace buffer table 90144
update module host retry role cache request batch port 68007
interval user response queue port role host batch counter error record retry metric 43513
config buffer retry agent user value client agent buffer trace session level role 17710
stream warning counter metric level 93239
audit index rollback request 14812
query access counter agent host 95372
query rollback retry record config 80672
field stream client pool gauge buffer metric report rollback 34049
value interval warning timeout status value schema host session update 70907
token window channel buffer rollback 28515
query index pool channel service agent 68599
queue batch stream warning rollback field role module trace 61121
trace pool field timeout request 54517
role schema commit handler query server level index rollback level server thread host 82850
socket request handler interval trace 34040
access metric user client error handler module value trace metric retry stream level 27590
debug patch handler trace update access stream table batch user field 14724
cache update rollback service user token 86966
field gauge client commit batch pool host 60885
request request port commit counter gauge 88075
retry field window counter user service server retry status error module debug role 8893
role record audit interval interval level pool record socket 25973
commit stream user module session access pool commit buffer buffer trace 47603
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
cache agent buffer queue rollback channel level buffer role level value handler interval 37759
update user status agent gauge metric schema index agent schema gauge 12870
timeout record session role query update response role level report table 94926
level session counter retry metric patch queue agent cache 12806
channel retry trace channel config index agent cache commit rollback stream timeout 63660
socket batch report agent counter request trace debug host table queue port value 8373
metric thread stream port trace batch access user token update pool 2582
socket field role rollback 90914
session channel window port field level query debug client report metric session trace 99064
module request audit status response status index buffer service index error thread token 96215
field gauge table response queue status cache debug session agent request query user schema 94442
interval schema buffer response service rollback port metric buffer 66682
session token index channel counter commit window role interval module debug 75904
window counter audit cache service interval schema window 98660
debug interval socket access schema thread client client 76704
trace record agent client pool 99498
gauge access status timeout field queue user 78122
config session port interval request response update user service socket commit 88535
debug index server warning thread buffer cache 67719
cache timeout warning warning schema config record debug schema record debug retry service schema 30634
value warning client batch channel buffer config channel thread token query counter warning 40062
session level metric trace status 55135
module port record audit retry access token level gauge schema error status thread port 32551
update stream cache handler patch debug interval debug 90555
gauge table trace server update index port user patch patch 19384
query rollback report rollback query record audit user retry queue response 67345
record host queue counter config stream module window record batch server metric config timeout 33092
rollback socket timeout metric handler response role batch user update gauge thread handler 52241
config gauge table request index thread window rollback value thread index 37348
pool stream status field error session metric client server cache 94124
query patch level service retry rollback access 9386
counter pool pool port level 68614
level service index metric server update timeout query config status pool warning response 426
cache handler response interval batch field audit host role audit status gauge 94607
access timeout request buffer handler gauge host interval session update access channel response 39827
queue queue error commit window service 55930
interval socket retry channel socket table socket audit cache query query pool timeout 14653
pool window schema gauge commit buffer user 67271
request debug counter access socket role request service error client user socket 61217
value config pool index value error query field retry field pool retry 46442
buffer level access request report cache patch schema buffer access token counter 42772
role patch table status value user client port queue interval gauge access 98884
report schema stream retry 42523
window index status client user cache response table pool host 79876
update service socket interval handler service report 58458
record agent schema role table field socket level buffer patch request schema service 73792
query socket host query port 82292
thread update trace interval update batch audit report buffer counter table 75241
user audit trace client request token window counter buffer request report 68640
socket user table service warning pool warning module 2541
stream token thread config pool token table timeout pool access cache 21412
index host timeout role batch value client field channel field debug 22621
stream record access socket trace pool handler buffer 55426
module table server value update session table commit record counter audit config client stream 97588
debug metric queue interval port token request channel pool handler client cache 57886
buffer module record update 25049
query error counter timeout module handler report socket metric request client 27394
warning stream thread host patch gauge response service level socket handler report pool 69114
schema socket window audit patch index stream handler 64004
commit request client level response record thr