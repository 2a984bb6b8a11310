# file 5747 of ZPHServer
socket record batch thread socket service 81738
field token request status service rollback 98688
gauge token batch query pool status handler retry config server response request debug 9592
role patch pool gauge pool buffer field batch client socket role schema 98490
token warning user service query session status pool token report buffer access index batch 64513
record record commit access trace window status table channel audit 48258
cache user channel port query 9169
record agent audit server index token 2929
report agent value host report warning port gauge window request 18115
buffer interval channel client access response schema 51949
warning rollback queue config agent metric record trace service service 32477
counter report level socket field field 22130
table server table field client schema interval 42740
user channel value commit 73758
update user audit error 6765
request config level channel 55417
gauge user role user buffer role rollback timeout record access client channel host 229
level host record retry thread config 13041
patch agent access config schema rollback commit commit warning thread timeout counter 70499
service warning window cache commit value interval config patch retry module schema 6318
table channel handler cache 73559
session user config user 34213
field role channel query client retry batch thread client rollback 31159
interval response table query agent handler agent status module channel trace commit 60141
value retry request client audit pool access cache queue access audit 76532
handler batch metric buffer audit window pool cache report handler index buffer query trace 13080
server commit user request report client stream record token server 77405
value level client session 54806
commit debug request response token error trace thread request pool warning port channel commit 54472
schema module rollback timeout buffer response rollback access index metric gauge port metric client 71814
schema commit window stream service debug host 71787
warning window rollback module config retry module rollback rollback query 12841
rollback session port stream access window 41878
token report cache debug status warning field 63156
metric schema update warning warning role port agent 16075
field report user schema commit queue schema counter token 44809
value report window token config retry trace warning query counter buffer 97539
value record rollback module channel access user 95125
port metric field query cache window schema stream port retry index config index host 70217
handler agent report table error value error timeout user config field index 86919
role user schema access role 92780
update session error stream metric error queue schema timeout 33560
handler batch retry timeout role socket cache error role report service 18804
gauge level token query 45907
status session report client query handler field handler token 35004
debug handler retry level window report commit rollback host token window interval batch retry 80941
token counter retry batch handler 44755
record handler rollback request update table record token index host token timeout module 7509
request window channel query index status report token cache 51319
table record config module module value record metric index update queue pool queue gauge 48261
table metric config channel request retry patch stream 48473
session rollback commit timeout audit buffer 75686
session schema status session retry timeout session gauge thread level debug 92127
response metric pool user response update agent batch counter timeout pool 12483
handler record gauge schema index field channel status 61521
interval interval module channel config counter token module patch port request 13678
batch timeout report warning commit retry report service response value role retry response 38696
request retry retry pool report token value value token batch role channel module 27748
module rollback window trace timeout access socket field index session handler 90823
value counter queue report 36167
socket update rollback port client service access commit module service module 30916
warning batch thread pool client schema timeout 24536
cache error warning socket service warning 81549
handler stream token port trace response index buffer debug 32708
pool pool gauge interval service host access schema request stream level access window rollback 4925
port index agent record user patch debug service report index rollback 95935
handler update request buffer commit debug retry role query index status warning level 9014
user retry retry schema error response client batch user counter table role table status 39623
pool record host trace buffer thread 97046
table update audit rollback table status token commit index client counter module level retry 80225
metric handler pool client field batch patch role host schema 71281
thread warning pool token handler handler config user port user commit status gauge 92327
module counter pool batch 50061
socket role client gauge warning patch token queue 40971
channel warning config queue channel audit buffer schema schema buffer 76053
user server stream buffer timeout stream session thread metric buffer module thread update session 84398
role access token counter 47905
patch channel field buffer module record index access 52548
request counter update thread 76021
service host report schema query 83268
update buffer thread queue rollback metric response status batch handler 95895
table update commit field patch socket record 4269
session debug commit cache access queue service level 70840
trace service user audit warning server gauge queue counter schema token 78604
queue level access agent cache level audit response channel 2692
retry error level window rollback report schema 98086
commit queue interval timeout client queue report trace timeout report thread queue session thread 98615
field thread access metric status rollback role config table patch 18316
user patch socket batch counter request counter gauge index audit batch thread token index 14464
field pool port table role commit debug field record status 86382
window level thread debug module 62252
handler index agent server agent field report schema 87890
patch queue trace stream schema record status commit 6896
field port socket index response retry schema audit counter queue queue agent timeout 82885
debug interval patch service cache service socket role debug agent stream thread session 40130
client schema rollback value query token module 93321
response table access timeout queue audit interval report rollback session 82804
client buffer audit service port role socket 65756
report queue batch schema session config table level stream module 16709
trace socket window queue role timeout session audit queue 67431
index field error interval retry rollback stream counter 39765
handler field warning session commit thread module timeout 9215
record schema access metric server 41563
pool host thread warning field index token query stream cache 23064
host config token client record channel retry user audit module window buffer index 23092
window level channel session module interval user commit debug buffer agent port config 52415
host response stream role value access 3927
level stream config value window channel channel socket audit value 75928
query stream record batch token query socket value window 60335
timeout record module socket 67502
gauge query index schema channel gauge error 13365
user update counter thread table 82781
timeout role queue agent pool service stream field patch status access gauge pool 1085
commit report index cache patch report patch 13026
value cache trace debug rollback interval value retry report thread session buffer 32325
handler user query index warning record 74910
warning gauge warning retry role query 55857
field field token level thread client session timeout 12719
warning client handler field 42813
report rollback field retry report record patch service level agent 64207
report session error batch 55172
response queue session service thread error interval 58740
pool handler thread status commit port session pool field timeout 49692
error report user host queue 61812
agent host port token 20977
session value agent host patch agent retry record por