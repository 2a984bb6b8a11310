# file 11809 of QVXAgent
ut trace handler field level window module 19177
service gauge service warning 87030
config retry port rollback access trace patch channel debug request commit channel 66340
update session stream response counter timeout window interval buffer schema rollback role table field 78901
stream rollback audit commit service commit value schema 77333
value session port value session channel 3673
response request table agent update rollback trace debug timeout token rollback socket record request 49870
schema handler window schema table report 52173
interval pool timeout retry buffer client session config record user 60979
client warning user cache pool status channel debug gauge gauge agent status socket retry 59557
interval gauge status thread pool buffer rollback 59345
cache record queue update error table table channel audit commit 86481
commit table index pool level access session warning level 89182
port thread token socket 34613
host thread service stream debug index handler channel host socket 55607
schema value index commit client token access session session index rollback port access access 65024
buffer response handler value session thread patch 730
audit warning debug access trace metric value channel interval thread error timeout cache agent 91625
window warning index retry access response client port 91931
report field error cache 9383
thread stream field index host gauge timeout 78215
timeout batch session thread role metric warning retry level service gauge interval 29130
update session queue stream buffer commit channel server report 89222
status status retry service status update request role channel trace index 84102
audit error timeout table error metric rollback audit host audit patch value patch 21623
server request level trace socket 40653
patch user thread trace cache access value retry role host 22402
rollback update stream status interval timeout schema thread schema timeout value 22637
schema role update thread timeout host 66926
module batch channel audit 80979
report update retry pool interval module warning socket 4344
batch timeout metric host level access buffer schema batch value metric metric queue window 68612
error client buffer batch trace thread interval interval access status buffer error queue 65612
update gauge channel user token report update token retry retry trace debug 41856
retry role patch channel warning service buffer service report query warning 8450
status level metric update level channel 61202
window status level agent report agent port port trace audit socket 46748
agent status counter socket patch 15956
commit window timeout error status module 7267
role service host trace 32976
config role request role buffer status stream stream 31191
retry request pool queue table patch patch socket metric debug timeout window request 86196
table module report patch warning record stream host server audit gauge metric record 44662
handler service error level queue thread thread retry service field config retry stream report 89315
handler handler pool session level socket report 65919
update cache update channel audit access 57790
agent trace trace buffer update timeout agent error thread schema 37272
error response metric warning report timeout agent agent handler request client commit token 16263
rollback query user queue socket index counter retry server role query 28634
error service session queue schema index socket index handler field batch rollback cache 27829
status pool warning thread client counter channel retry stream channel access patch thread 17691
report response counter rollback access cache schema trace 95246
user socket table warning 87270
trace thread channel agent response field interval 78683
queue index agent user status metric server 66881
counter commit audit index commit server role field trace field request value metric session 30450
error commit thread field module port counter warning debug interval rollback thread module 48110
commit client patch patch report 13282
user buffer table host 98972
session schema query debug debug response channel record report warning schema debug counter 90060
access interval response commit error counter buffer agent pool table 45723
config trace trace pool socket query audit level 49889
agent patch schema warning report thread cache stream client cache trace 48584
record timeout counter access buffer query 24580
trace index response timeout value metric agent field 13059
pool channel query socket update service commit field role query warning user queue 48273
response config patch timeout module table service error index metric counter channel field 37640
host counter thread query record cache report pool error handler role batch batch 92794
access cache host report gauge retry channel 17490
window socket update server interval user metric commit report config record patch index 95925
query update handler access counter table counter batch 20955
schema error port metric field table port thread pool service 98869
queue status warning batch socket interval channel port 85104
audit buffer interval rollback cache module thread timeout socket metric level field 25486
table record metric table service cache index record cache timeout response field field table 8191
channel audit queue value user warning module commit warning agent pool timeout 96102
gauge record socket service level host socket config window access 11058
schema metric error 