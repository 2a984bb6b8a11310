# file 11184 of QVXServer
role 80135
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
metric request handler counter gauge socket record batch thread sock