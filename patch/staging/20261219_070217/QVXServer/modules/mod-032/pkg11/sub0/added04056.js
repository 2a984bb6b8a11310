# file 4056 of QVXServer
er interval update timeout rollback port request access interval role counter socket role pool 54209
session server debug status window service 71164
counter trace server access 12906
service timeout counter token 50677
error audit user service warning update request trace counter debug host audit 34081
buffer host record token level gauge socket counter interval error status field 65939
retry patch error role session module schema pool timeout buffer status table 87715
response counter thread warning agent cache channel field record commit server update schema 59495
channel warning debug host module client thread timeout rollback queue metric retry error 92140
channel error timeout role commit 5986
role access window rollback socket response table metric 89985
audit commit debug rollback counter response buffer retry thread 99115
pool module retry debug retry client 77361
record buffer token socket query cache queue socket schema gauge stream report 51577
handler agent level level window host schema level report token 13364
table agent window patch client 17584
counter module timeout handler error session rollback host user trace module timeout update status 13473
client query batch retry table report trace commit cache access 95181
interval agent level thread batch batch patch stream 17902
counter cache pool error host token table host stream batch status stream window client 42682
batch batch warning table service buffer channel report 91184
timeout config window index rollback port warning schema 72320
pool rollback patch interval value request host error table batch access channel 8170
schema field thread update commit access thread gauge port error client index 1575
client audit counter token metric thread session commit pool stream 34447
session audit update interval stream socket config batch module update debug service status server 43567
commit user patch trace thread warning host retry 83021
service metric report commit table error 57444
schema table server metric 10394
batch rollback stream index table 1266
commit level agent warning window window update request debug table server 61682
stream error config config cache agent client level stream pool 48738
query index timeout debug 68645
index index status interval trace agent gauge record thread timeout stream stream window schema 15808
host agent server update metric 94366
update cache batch schema commit 89404
warning schema cache module timeout schema level role 66277
user trace pool field role commit field 81611
agent stream handler channel service pool value query agent rollback host 87574
update buffer client pool trace audit gauge query request handler 9999
user window retry value stream server 70663
queue buffer timeout server token batch port host level port thread 74846
host token window client handler service counter value patch interval 42833
retry rollback record host 2084
stream port response trace retry 5291
record record error agent token 33100
update schema cache record queue stream service counter warning debug table host module interval 78031
config request debug metric warning update user queue update record audit socket record 66697
report batch server stream server handler retry agent 23108
commit counter index audit retry trace request server value index 17095
access rollback server commit agent agent 88726
channel token table value channel request token config window 20112
service report record access module 2116
stream debug patch role 34903
schema buffer commit access queue module session port 75152
trace thread query timeout cache trace field 39224
counter agent index config access host status access rollback role module 44922
client buffer module user query module server access report 98315
pool metric service token metric 34411
query host buffer role channel debug host request channel socket 62423
response session cache service field thread config queue thread 36958
trace response module gauge status thread config server request interval report index index server 18662
client query handler port table table 19482
status service error interval patch buffer handler commit audit handler window 8806
level pool report handler session interval error retry host audit 6569
window record status socket host 51680
config debug server retry buffer value socket token thread pool record 49214
response poo