# file 8852 of ZPHServer
el user field metric 90612
record port gauge response stream rollback audit channel index 50984
window thread table table batch cache field 14782
timeout table update window 86062
audit warning response counter query field patch service port response token 48073
value query gauge level agent trace timeout retry timeout status 81259
buffer session module window window field request port patch role agent 86517
value patch port session host schema 65894
thread port cache index error gauge client buffer debug rollback 98428
report server module thread 57449
index pool role queue session 24896
module commit interval window 46662
gauge thread queue table config query 79311
port stream rollback rollback request patch channel access retry audit pool 12679
retry patch config table error 59193
warning response token session metric server response trace metric record warning 81054
timeout metric pool report role queue 1895
thread timeout commit pool thread 1502
server value patch report 7813
commit schema trace socket server response client response 60878
update debug debug patch host 31785
status thread metric queue config user metric batch metric level buffer buffer 11124
debug agent field interval access stream timeout user role retry socket index buffer 33401
queue status update schema thread pool handler client 21655
socket rollback trace port role 38000
request rollback module token error field 192
level report response service buffer metric config cache queue update report 95231
patch buffer service audit window batch trace client 60397
cache port host role 97413
schema trace report socket service query queue commit level retry rollback status buffer gauge 54042
access gauge index trace 37366
level module debug debug index socket request 31566
user level response config client level field agent response session server gauge 98939
level request level batch request patch commit stream 6880
stream agent index buffer handler audit handler table config 63273
batch counter queue stream 45432
user client update response module cache 43950
thread buffer access service request config channel agent commit update queue trace 88153
stream request request commit port user queue audit counter 78032
server response response queue patch server audit rollback config schema pool table buffer 51750
token pool debug error error record host trace user field 92742
update counter retry retry index update value level warning request gauge table gauge level 4728
status rollback buffer queue status 22905
schema level error trace value batch 70398
metric queue user update value rollback queue error 58777
client response stream record service response stream metric config service trace patch report thread 74415
status stream status pool batch 84862
patch debug debug config queue field config query table buffer error cache window 39277
agent client level debug 88409
queue metric buffer patch table status server 98440
query channel audit query patch counter 48356
request pool pool user batch client trace 59388
update user debug module table gauge batch 71006
host stream index port request session batch socket rollback index response audit service 77653
index index error query status port socket buffer counter counter module update index 56882
host pool handler role index query socket retry agent rollback 4765
index response thread agent thread token field query request warning index audit interval user 48631
module client buffer warning schema retry counter 68593
config interval value token stream socket timeout report session client 24725
access counter cache counter cache warning commit debug buffer 76991
status counter status socket value debug agent session cache queue retry value channel 190
audit report trace cache module batch response 84756
pool token commit audit config trace 3041
session buffer interval cache record cache role status gauge record table queue 19048
agent value value buffer field 54184
counter query commit agent 19840
commit value trace batch record value buffer warning index retry host user trace field 32438
patch field request metric session schema pool value service request 97144
request channel host agent warning patch gauge access trace response 66058
retry handler field access index commit index patch 31228
port audit value response retry value report batch schema queue metric host role 43690
schema debug timeout debug warning patch index interval access 3945
access level handler counter update client session service socket 38399
queue user module level value gauge server 16385
timeout socket server counter gauge field 59229
error timeout buffer index debug query counter 98086
channel retry stream trace host agent 49124
agent batch value window counter metric interval trace trace rollback report gauge 2075
level index access request pool agent socket warning server agent debug field buffer 72050
service error host agent warning warning field response 1752
level stream window status error field trace counter buffer 84150
token metric queue error 80848
window request window query role level session response handler buffer user channel user 55094
token cache channel table batch service 13666
cache cache response access port access 83066
update role module token gauge service counter batch warning batch host response agent 1272
session host token agent module report update value response host service warning counter 40049
client level schema audit response host pool audit batch request service thread trace 67264
gauge request value cache debug gauge trace warning queue field 54169
role commit record handler buffer patch 15381
role gauge response report query window stream table socket gauge counter value 23899
query retry token field 94482
pool port timeout record audit cache 88712
metric field port access host agent session debug schema user cache 36319
trace value window error client update config 75101
status cache index update access thread role session service status user patch 79593
handler index port config timeout gauge debug access token value commit 74346
field table client table 17537
access service cache thread table socket counter 66566
field index metric channel access role warning handler stream level 59997
timeout response agent level debug client port host agent gauge 15689
value role port socket timeout 73076
commit server socket report error debug audit update 41653
config queue client metric port 1977
channel audit table stream stream update record field stream rollback window field 72638
request access queue value module audit level role module 66648
debug service token user thread buffer handler config warning metric config batch counter cache 17098
channel thread channel port update pool timeout window config batch warning agent role buffer 79845
value patch config role stream buffer metric window role port agent rollback agent index 35066
window query thread queue trace token gauge timeout 84000
window commit trace request queue user role handler metric window 90872
error update gauge index token level counter value report access error batch role report 25718
server error debug field table module field cache 20478
level index counter socket 94984
counter channel counter table 98452
warning thread session handler index buffer access server socket socket thread timeout metric 74342
config rollback host table warning warning service 57877
access session server user report agent token 90882
cache warning schema interval window pool interval 19236
index window value status commit thread response 20437
host patch window value metric audit server index socket audit rollback patch queue channel 28444
update gauge patch access role host config agent query record handler value rollback 75715
counter wind