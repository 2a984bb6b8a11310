# file 23807 of ZPHServer
able commit schema role service token 98542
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
index table handle