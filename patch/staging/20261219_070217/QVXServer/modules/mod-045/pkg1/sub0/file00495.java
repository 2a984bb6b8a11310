# file 495 of QVXServer
ndex query patch audit index error handler timeout session error 13665
timeout cache client status client role value service service cache cache 47957
interval error trace stream request query 41230
update port socket request patch rollback batch 84525
request table schema error service report window 58055
metric token patch token error session value channel patch 83118
error buffer host thread 72417
debug window patch service gauge channel socket 92015
port batch commit port 3991
table record role stream record 95022
gauge audit buffer commit rollback session warning buffer request index 45310
client update stream channel 78208
gauge role module schema handler gauge 5717
client agent audit service agent audit channel server window report batch patch metric index 39276
client patch port field batch trace port session pool error query 27190
access host pool thread module 69909
cache config socket response rollback handler client port value client 12083
rollback record handler window module index timeout commit config status error gauge error 17213
query error client user error 77729
status pool handler cache 58648
index buffer warning buffer thread queue client status handler query 7312
pool stream table rollback debug host query host agent queue response 94275
counter schema thread server value debug query response warning 59694
retry request stream index request commit audit rollback update buffer warning buffer socket 19713
user port module schema 92221
record schema batch config interval pool client counter rollback record service trace 28459
service client level rollback index port field update value cache gauge pool request agent 10015
server timeout query user warning 62569
response error config status 9889
status access report access access gauge debug trace config error report 56380
interval batch window field 71688
token module host server 2464
access session commit session module window 18419
buffer cache agent debug session request 39367
table field interval queue audit field 85368
stream service service thread retry 86616
metric debug access index module access client queue report port query request 81988
cache rollback server interval module stream trace service 19596
interval timeout window user 82946
host patch field token index field patch query status error config patch thread 37057
session update pool query channel counter gauge pool port channel config client config session 65366
batch host interval commit record queue access 18535
agent module update gauge module thread error batch warning server thread 5390
channel socket client socket 82601
interval response port token response audit 83041
handler audit socket debug update socket debug pool client client request 36294
window level table request agent audit trace request stream commit level access server report 22143
metric patch access timeout field cache 83071
host counter service client session index rollback buffer socket record agent stream 94730
report config module status counter update port request request 5837
request warning user module agent interval user patch config error handler 51801
thread queue stream config pool schema 68534
stream port record patch counter warning server request metric thread 68159
audit request report schema access pool server token debug request token client 7768
client index token debug 93004
client counter error request host stream stream request counter role agent 71240
window audit audit token buffer value level thread channel 55971
cache port thread pool token interval warning thread client timeout warning gauge 87290
timeout agent port commit thread field role report role debug 12733
socket host pool warning thread window gauge 12239
role report gauge cache batch query level table port index handler update patch 89207
config record batch user config value agent error gauge request 2782
session socket gauge response report record status 1694
port token table audit 91909
token debug retry module cache counter queue query 30835
channel queue report timeout config 14999
service commit status level counter token token host 4328
host service field interval update request 24813
interval stream debug update user batch cache agent record buffer 99860
rollback retry query patch warning window retry socket value interval session 11844
status schema role buffer gauge session role 77475
session field access table interval interval debug 64108
warning schema commit level patch record query request token 52767
service buffer record socket trace patch channel service config value service level 90559
handler trace config timeout rollback thread buffer index socket thread 6870
update patch handler user role cache 89499
level handler counter index socket 87899
update user gauge stream metric batch window level socket response report module counter 22740
pool thread request module status query commit commit commit channel retry 88422
buffer timeout thread socket access record retry error cache queue token patch request service 95016
token host server metric queue port socket field token window 8678
commit host client update channel role config 94352
level user socket query 47687
update module service service gauge request patch record index port 12429
update token status buffer batch trace service stream role token table value port 3376
debug record service retry channel warning queue handler level request value index 64021
retry index retry trace status level warning thread queue value user rollback commit pool 65770
queue pool query record access config cache 61066
server metric trace role 39263
value access error queue table level update pool access update trace patch 990
cache metric retry status 49186
role server module buffer audit token debug buffer counter report buffer 54454
rollback cache record token interval token window 33941
query stream trace timeout debug session channel cache 24275
channel trace status index commit server warning stream timeout batch 99732
update status pool service report update metric status session module 53510
module port buffe