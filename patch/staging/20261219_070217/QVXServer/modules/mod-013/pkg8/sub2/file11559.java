# file 11559 of QVXServer
rning retry module role buffer field module query query config record client response metric 57114
debug trace client pool user 82295
value retry warning table port client value window interval 10422
buffer service window report timeout stream thread access cache session 54911
module commit handler field status service metric audit config rollback 12827
error audit schema config client socket error thread record commit buffer warning warning timeout 37694
trace channel query gauge retry table channel schema role 10717
schema module token record window token field server 31620
level patch agent channel socket module warning 17595
session gauge request response update config user metric level port user stream trace 94215
schema socket response queue 98228
interval retry session audit batch 46357
window thread stream audit port 75813
report role role field patch buffer buffer audit thread 65848
rollback patch host response 35796
status value socket user socket window debug 79633
record value level session agent host buffer role 801
patch patch thread timeout 51097
metric request handler counter gauge socket record batch thread socket service 81738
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
port index agent record user patch debu