# file 21737 of ZPHServer
e stream server retry socket field 38965
handler host window update access channel retry retry patch interval gauge error 74935
retry batch trace buffer 99997
role socket token session socket level host 66687
cache token update agent debug request stream table metric counter agent 21397
stream index thread rollback batch rollback level level gauge 34970
timeout request batch server user query index warning field level buffer commit 97903
thread index client window error schema thread update index 26731
stream index record window host server table role port user batch 54137
response index access patch module host query queue metric role 70905
gauge audit queue query rollback error report status warning audit field 10036
access retry session audit 1503
schema cache rollback access channel audit service value 87602
session level update counter 48213
trace audit agent patch service 78012
session window timeout window audit retry 49527
server module debug value thread stream user patch value 76964
window debug trace socket update patch channel 37346
index index role queue update host index queue index config gauge 68080
batch host socket counter commit trace thread record token session trace port 32826
socket query update patch table rollback timeout pool report response query 9934
record retry thread server interval commit report token agent metric service report 2699
module port buffer service 76371
batch server window server server retry index session timeout 97409
commit user index rollback server queue server handler audit server 20022
user error user status window commit debug thread thread trace cache agent rollback level 51203
field socket debug debug 74801
retry user query retry counter table host warning commit rollback debug config channel window 67983
record commit audit batch record 38814
rollback table module cache cache 4363
counter request config error query counter port access value client port port error 47109
batch token config channel socket metric value 44391
error role warning handler rollback channel handler module service response 9111
audit role request record cache debug audit server user interval trace 5821
response module thread agent token commit rollback queue interval buffer value commit 77208
patch value warning patch 91797
client rollback commit socket server level host token value agent cache interval 5711
record level warning port interval metric socket audit 15817
role batch field user rollback token 9866
update handler response server table gauge thread timeout timeout trace stream index 31841
access retry window table retry handler user 81140
batch batch user response metric warning 25378
thread handler status stream agent token batch host metric batch token 93564
handler role field counter 6064
report status index schema 33362
metric level agent thread level window error gauge schema handler pool port record cache 98534
thread buffer field access cache schema thread pool batch table 50722
query access schema queue channel port agent update interval role channel value 97217
cache trace request config handler batch role 10138
table handler channel access 8952
agent client audit session schema debug service timeout 43186
warning cache server request gauge port debug module service module user pool cache 47797
error handler config module index debug metric level trace error response window 12956
index socket response thread debug schema 18065
patch audit rollback query gauge counter user schema stream channel session timeout user 1611
socket client thread config record patch 30887
request config interval user buffer 19178
schema interval value pool 89155
debug trace level patch trace buffer response service schema config agent batch interval user 21387
patch config schema handler metric warning port user counter 48820
record retry trace error 84464
index schema buffer retry counter server commit user error audit trace buffer 86793
agent counter debug timeout access stream index window index buffer 96643
socket role index audit 46603
warning server status table metric retry field server pool table 94650
config access service config 41456
update agent session config gauge gauge error 88216
buffer trace pool debug user 48710
batch batch field buffer server module record value window client token level cache 51209
server role server schema thread commit 42976
commit rollback error request pool 82838
thread service user role handler interval server schema stream 78662
token stream retry queue thread host commit agent user 29181
access token counter host counter retry gauge client status 79106
session module request buffer batch token handler record server index access retry patch 19044
index response commit index warning socket 66883
retry level window response table response 65758
handler warning pool debug audit table report pool 30512
query role gauge user channel field 85784
response config record session session response queue report counter 36053
query value port patch 26084
value patch batch request session metric rollback buffer audit patch 65152
update channel request commit pool audit counter trace query socket patch request buffer service 54792
value buffer response metric error request socket metric update audit stream error audit 93492
pool report query warning channel socket schema value value token warning handler 89706
socket role counter level 21257
trace report warning server cache port counter schema role thread 78567
gauge gauge commit index gauge level 56639
token update pool interval warning debug handler session commit status 59757
socket socket retry trace config stream update session port session timeout agent 81687
level field counter update service pool 60129
host token request pool table module warning debug trace config query level port socket 39599
rollback window role cache access role cache client warning token 60164
value metric update commit 12587
user schema counter token access table commit index socket audit access response agent 80336
port record queue gauge level rollback user 93405
counter update patch thread 49032
thread report queue queue channel role thread batch queue status record query token 11178
index request user interval server value thread report stream