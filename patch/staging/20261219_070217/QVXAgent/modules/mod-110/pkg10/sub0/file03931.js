# file 3931 of QVXAgent
ce stream window timeout index record service interval response 33206
patch metric status error config service token socket client service interval request 16063
retry report level thread role client channel module warning value 88869
counter batch trace server rollback schema warning port table error gauge response query 41781
batch batch update schema server warning role status warning warning interval access request error 44402
role batch handler queue counter interval module cache batch stream cache handler 92369
interval cache user user config client cache trace user retry config commit cache server 41829
service socket role server buffer window channel 64923
table thread window retry commit pool thread port 60624
buffer token update status server schema value field batch socket field port table channel 11707
session record window rollback table request handler audit rollback debug audit 78713
schema module agent service debug 34489
audit record cache batch config socket handler handler socket queue handler counter buffer 76420
handler rollback channel counter module 87000
status retry update server index pool config retry batch 31790
agent client thread response counter audit batch server metric request record 71278
query retry buffer report socket cache client agent socket metric session session error schema 78161
token access role role gauge 89032
module socket session module pool token server patch query user 66938
level update value pool status retry update gauge table socket cache interval channel 22183
report user pool thread warning query port socket 55823
timeout retry value table handler index module warning metric response query port host access 73894
update error agent timeout buffer response retry server host retry commit 43879
counter batch report socket commit counter report thread service index cache access commit 72745
retry interval field service 85195
window client handler module 19669
audit update handler value config level record retry thread server access query 24330
record module port role handler warning agent user channel update server trace 73446
user user patch error 59158
module host thread service config commit 1421
server batch channel channel token session 65950
timeout patch handler counter report buffer 84484
handler level batch table field schema config service config stream level cache update 45446
schema service record module index counter pool value counter thread host user 57831
warning session port cache buffer thread pool status batch 20992
channel status server client 82692
buffer report queue access record server gauge patch 98930
gauge server field trace trace debug debug 6901
query access error client 3743
response counter pool response warning patch interval audit request thread service 24105
stream buffer counter module role timeout retry token queue schema 15800
level service channel request query interval client 78148
agent queue index session interval patch metric stream 37094
commit response table window channel request stream gauge 95100
gauge batch window rollback level stream query user thread client status request 67544
queue buffer request debug buffer patch host level query metric index 21905
error pool error channel record 71458
update role update index level status service response socket 1361
window rollback port agent socket rollback index index rollback timeout buffer 60040
channel pool counter status error schema window service record 24780
index batch response gauge stream response config warning pool timeout port commit counter value 8808
query patch warning agent agent agent table client 53621
handler index session debug 92909
audit timeout response warning access 74447
client error audit window pool client gauge value module access queue agent server handler 7695
role handler role socket field query table cache role session error status 17660
handler error counter gauge module record client counter response query 20384
retry audit table client trace table socket 22002
stream schema window timeout field access buffer 7219
client request buffer handler gauge field response stream debug agent table 68385
metric value field buffer response commit host metric buffer update field 33178
token handler response update handler trace cache module debug 79986
channel field access error warning interval counter counter session counter timeout buffer counter 22488
commit query trace error access token 55805
config table error level handler query handler table thread 73939
window table schema queue audit client socket metric 82149
patch channel channel port channel user thread handler role record index request host stream 31447
config timeout agent window session index handler server timeout service status update timeout token 44008
value batch request thread request 98496
module interval client socket table patch interval agent level interval schema user index 34013
gauge pool queue interval thread warning user report gauge status response agent channel host 72004
queue 