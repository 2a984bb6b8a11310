# file 8843 of ZPHServer
hema timeout 14964
response batch error module request role 80135
warning server socket queue handler pool response metric user token config gauge queue 80568
port query handler service value value status 87820
report cache audit report query interval session 61020
update channel thread metric error table stream client channel pool user status report 18215
port user socket schema table index service service batch 57046
metric interval response session field client schema client index schema buffer timeout error 14780
record update query queue agent trace status stream 36314
token query client request index server port channel patch gauge warning 45464
error response module retry field query timeout value debug schema handler handler channel module 6057
response interval agent port session audit error query update thread value 56104
timeout session agent trace retry timeout 78940
rollback window rollback patch service buffer report commit commit server request 86896
rollback interval trace field host trace request patch patch client batch 68458
field thread client batch 57615
value gauge level client value 22432
table commit window user config record audit service handler handler batch 14179
handler port server record patch service status debug field access retry agent role record 17195
level status query host query rollback pool 7053
module rollback window debug debug cache 27191
metric stream buffer queue commit index warning response 65858
level agent commit level value audit channel socket 53559
socket pool warning host pool socket interval debug gauge counter timeout 42207
pool query table user level record retry batch warning module index token query pool 37666
warning retry module role buffer field module query query config record client response metric 57114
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
value report window token config retry trace 