# file 23308 of QVXAgent
etric report field debug 45040
channel update window request batch pool 4938
warning warning level agent batch status cache service audit 9331
table socket audit server commit 28345
gauge patch status queue socket handler pool record 51634
cache status report trace window debug field report service table queue warning field 27530
buffer warning level gauge token token 28059
warning warning status agent update port user 69967
config warning report service gauge audit 79604
rollback retry debug queue batch audit client client query index status level 11270
queue host server cache report rollback debug module client 66012
client client timeout response handler interval retry socket query request query config response 93916
channel timeout batch interval level socket 86584
error port record server socket port patch socket query counter 5610
debug request update index queue retry 80350
error error request batch 45159
audit host value user user stream 96903
queue session stream server retry port handler service role patch client thread session counter 41590
module stream stream query schema 68000
host server response warning batch 66186
gauge client access session debug trace cache buffer user access 37512
batch interval port index report record metric access trace counter warning field gauge value 46395
agent module update status client service buffer 89923
access warning socket pool buffer config session index stream thread cache 11886
rollback report module module role schema report access port stream agent counter update 12501
response status warning handler metric debug gauge module 37629
window agent response pool host schema field 75278
metric status status debug patch server 99866
thread channel response index gauge 26134
access query timeout pool 41244
field user role status index queue metric commit user 1016
debug rollback pool status port level session 75335
timeout table module thread response 79523
audit rollback update handler access server commit interval batch module gauge thread session report 27645
value field trace buffer update update user token thread batch thread pool service 59535
agent commit error counter window host 92518
warning metric metric server module buffer 2425
user window rollback trace gauge level retry 66076
role socket role role report schema thread value query 63859
config report queue commit client index interval counter buffer handler stream metric interval 23964
debug thread channel trace token server 99945
agent metric error module commit gauge patch update token commit status update error 34087
interval schema request cache timeout request index role role interval report 29481
role config audit role audit client socket record patch debug error 80250
audit queue schema window level module pool cache port socket commit socket patch module 99231
access module user index channel handler stream port status rollback debug response 71141
request buffer response record thread query session agent gauge 14923
index trace token report warning role status 30485
level stream batch host request batch report socket module 95960
socket interval commit access trace queue batch timeout table report 9841
token access thread metric config client update 8880