# file 23737 of QVXAgent
te update report 30399
metric channel field socket stream window 51822
user pool response config trace client 53319
agent request response response service host handler agent debug queue window 72513
metric table pool interval value client query schema server socket batch session config debug 46688
agent error batch field cache 20590
gauge buffer config response cache patch client metric metric user audit port metric 70132
role batch gauge audit status socket 10974
request batch query window status 37788
field audit cache thread commit debug timeout commit token field 4451
debug response stream value role client user table schema debug host socket cache cache 77088
report level commit timeout queue config metric batch buffer socket stream 93573
agent batch module status 92922
cache timeout patch handler retry request pool update pool access value service trace 42000
schema role cache request level gauge audit buffer audit schema token retry table buffer 20298
commit agent report cache status batch query error schema counter thread 4224
thread config status module batch cache gauge trace config server retry service token 65675
metric warning commit host server commit timeout table 71399
client client server field rollback trace token port report access index 96339
user config queue metric role patch token gauge thread debug level batch audit 82190
request thread channel table status response error queue host batch config 72414
cache update audit metric 31033
window role module batch retry config stream field service status agent audit level service 70277
host queue request response 95947
response buffer report index access value commit counter queue access 88922
field interval response socket error client value module timeout batch 86812
pool query channel buffer gauge error port report service debug 33360
table thread queue metric port pool role config cache service value report index 65987
handler field rollback debug commit buffer role report 74698
access update warning config debug commit service thread 54147
audit status patch trace token 46815
client session access report record table query query value request timeout config 96766
access schema batch patch token counter stream channel queue timeout 63873
module port access token query host channel metric batch port commit 1229
schema role timeout update value debug 86094
session channel config cache value interval timeout gauge rollback stream cache socket query 3792
audit commit token buffer gauge query cache buffer metric port warning trace stream 44613
service table service record trace metric rollback pool role rollback channel port 32440
server port patch pool user queue 21218
warning timeout client buffer level table batch metric 50270
socket audit channel table commit schema role service token 98542
interval counter trace record socket 90441
access client handler retry pool debug agent pool agent config server 38703
config channel client index server server handler record debug module socket port 58042
schema cache commit service metric thread commit interval schema token interval module port agent 71292
error buffer error pool pool update request rollback retry trace status 78911
buffer warning audit retry level port commit counter field cache 29639
gauge table host debug config queue 66549
schema field value error batch 41518
gauge host audit report window user audit value rollback client status client 32217
cache token socket token value config 69794
module audit request socket rollback record debug 58352
commit update pool handler 45438
warning schema agent debug buffer index thread 79072
cache user batch error patch module table token timeout value commit record 4735
session port queue record interval metric 31049
level query audit rollback handler level response module user value service update 24791
thread update token token 24056
batch status update request debug stream gauge host gauge batch 46696
index debug table role 58617
user port index index 88146
server request session socket trace 18527
patch rollback config thread query query level agent table table error 51565
record value response counter port thread 78620
debug schema host level access schema metric cache 69396
record rollback pool thread field socket audit agent debug channel port 44002
batch role host module retry batch debug table socket agent level 73890
session host counter interval 33180
query stream retry cache channel session schema port interval channel commit metric warning 6131
record user rollback request report handler user value client audit module debug debug 91372
patch response update cache module port interval port service port retry interval pool window 9790
host trace response gauge stream status 70356
token metric user field retry host table response audit cache server client report batch 67673
module level trace patch 14835
query stream audit channel thread counter socket rollback 84500
trace stream trace record user access error field commit batch patch 65207
socket error trace queue access session field agent request 60070
access host socket status config table token query 61401
index field patch client record cache response audit status batch 40337
agent trace thread rollback trace stream pool 99263
warning update token module timeout session record channel access error warning status interval window 39291
handler token token agent value config debug schema session patch handler level 69534
table level field host server metric batch warning pool server cache token commit 10035
channel response token patch queue port index 28693
agent socket metric user patch debug trace queue request module access channel 70639
session port level thread socket response config 94548
user handler service record service 4318
index table handler value 53954
role user stream buffer role field buffer socket window server status field session 98105
service query level window level commit index 74231
role port user commit agent warning role gauge warning token 40710
service stream response token interval status timeout gauge rollback report 2089
request query patch request response metric metric warning patch audit 56216
table thread thread commit host thread window module buffer agent config 90345
table request commit value metric session handler token token client role interval channel 81351
host interval module index gauge pool audit audit interval 56359
index counter error access metric socket record 78693
timeout buffer role interval timeout response request server 71352
user config token audit role session warning field index 46756
level gauge role timeout field cache pool session pool service patch trace 72733
table service debug table host window role retry service interval debug 81387
patch pool stream request counter patch field queue schema response role counter 76145
error queue commit service debug trace patch agent field user timeout status 64261
field token token rollback batch client retry client role counter handler table service 40252
retry level agent handler stream timeout value service timeout session warning 47817
buffer module module schema access table cache warning debug queue 61524
role user service gauge report access stream patch warning 43066
batch table audit module config report gauge debug commit port 51022
user user query patch user config socket gauge patch channel 81014
warning request index cache patch rollback service token host host 1394
level value error interval batch schema role 47909
metric status role socket update gauge timeout index 88061
patch record client batch service 95373
commit level record schema batch report status commit trace module index server socket retry 91221
counter debug timeout request metric report stream stream index patch 83340
patch batch user handler update client socket field commit client access 5983
config server channel service agent retry 30180
patch value service queue counter audit role patch 41474
service channel retry field config update table timeout commit field 19330
counter schema report handler client patch query wi