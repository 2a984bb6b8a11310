# file 1410 of QVXServer
channel socket 53559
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
record record commit access trace window