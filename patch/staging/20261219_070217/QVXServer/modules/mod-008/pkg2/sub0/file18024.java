# file 18024 of QVXServer
session index port server thread stream buffer 19015
role index handler server thread 96629
table socket query timeout port server config error 99992
token window agent thread server audit socket handler thread 1999
table role user commit error counter buffer value record user server report 37461
update level handler audit commit patch debug field metric 70600
trace access query debug token patch debug timeout server 74320
timeout rollback server host stream handler error 17893
queue debug index status commit 31589
window update update error patch retry field level 83906
config token record value pool update agent 41724
session server interval patch 85624
counter session field client 34012
retry level commit timeout counter status role 43182
trace access field counter retry port value timeout error 11805
stream channel debug report client counter patch module response role user retry 27164
agent error access thread channel request warning access 48568
query field batch buffer counter debug commit schema server client commit 79733
record gauge batch index field agent agent index gauge host schema status index 83891
timeout timeout user socket index token socket table audit level client patch report 83521
port request channel channel rollback counter 98036
thread query role client module stream request thread 61400
module level access interval debug metric 22016
timeout window handler debug 695
commit socket batch audit cache field commit role audit buffer batch socket 40195
commit commit channel trace config index thread 48438
schema value service client pool host level host token window session handler record 54648
user commit counter retry gauge service 14025
metric level buffer gauge query warning schema interval record socket buffer field access 27984
status pool patch queue report 34038
request token record thread 93800
user window agent stream trace field batch socket channel level 19210
cache handler field counter stream session stream query metric interval access rollback client 61215
record port commit batch interval channel trace warning rollback server client token 38202
status interval session timeout value commit warning commit service error 96999
stream record role socket config 21038
socket level record rollback window window client query batch table socket record 19961
batch response port commit queue 55245
queue response batch service response 63825
field warning session debug pool pool patch warning server 5133
user gauge gauge thread counter role service commit user counter port timeout error counter 20324
patch role query field timeout level debug field gauge 3550
user record status window channel timeout counter 36959
thread interval status module level error level counter 33226
gauge pool handler debug 5702
service table table host thread response window server 39862
audit query record thread field queue level 52137
audit stream host server window value port queue audit debug 81622
window socket record agent user audit port port cache interval socket index batch 61356
session pool commit commit value config 92721
timeout commit index counter 61764
metric config debug client patch 2140
agent pool module channel counter counter stream 36376
debug patch config status user retry warning query report channel query warning retry field 78352
channel timeout token access warning host update retry 31438
user status update module 18350
warning client request agent debug rollback metric host schema debug 85028
user report channel socket service client response pool channel role patch table 52196
queue stream thread level stream port timeout 32998
counter config thread report status host record pool 74630
buffer schema client patch queue window server 67256
patch request access response trace table host patch error query 93662
config handler value schema response 11458
field index server record interval buffer timeout agent 51234
user patch schema retry counter service module 33671
service trace user access patch thread 3469
interval counter socket session debug audit access handler report table 25922
client value counter channel thread socket warning schema stream gauge 14961
value record buffer response stream handler report query handler handler 69637
queue level report timeout field rollback host host level role 40618
index audit module access thread thread batch 28732
error schema interval socket commit schema 35938
stream port record level commit host gauge handler socket handler warning port 76794
metric interval audit interval port patch port table batch 87154
agent table batch interval 97004
client schema request socket window status report 59
patch user handler interval debug channel socket request config user 48935
token buffer access client schema socket 69906
query value queue debug 24427
m