# file 2425 of QVXAgent
e response status table window window commit request retry update counter 52812
commit pool patch user port 61469
stream handler role report module user agent debug host metric query access 89491
session interval field host batch rollback module 58331
service cache channel table stream batch buffer gauge response config level 203
agent error error cache port service agent response 98412
gauge request request timeout gauge module 92109
status audit report response module thread thread 738
role window window interval debug audit rollback error buffer config server agent 1962
client warning level status update buffer thread stream handler role record 90026
access table service update config thread warning trace record session 25886
service host batch value patch request query thread socket update field handler 97422
stream query schema pool schema config token error table client pool 58425
patch access record status access schema access report 61821
trace value schema thread retry audit host module report warning host client value value 2677
role cache batch channel request server token 51083
value socket user update client stream commit rollback host commit 8589
session counter response rollback value interval 45408
stream retry window buffer pool stream status debug handler schema thread config queue report 56527
counter schema warning report interval stream table channel level service buffer 98693
report value window response pool 63029
queue debug config service channel record level module port timeout window 43978
host server query error update error cache table report 42098
report interval access record window metric patch 83051
host batch handler cache session error 65357
record schema service token channel counter record socket metric 10565
debug request table session cache status commit session record report retry host 41081
value pool module table access stream patch value socket token 74538
stream agent window counter value trace index error 69169
queue metric session response 37013
audit index index timeout cache stream token server 14447
retry buffer record interval queue window field agent record query field counter 11503
client error index port audit table queue socket trace record query 52924
module debug value table report trace host config request 95715
counter update record interval user schema 90903
pool pool interval window update 56428
session metric buffer update value debug record host rollback window index 42806
window batch value socket service cache agent 15874
retry user channel channel retry value 71913
channel warning metric value audit pool rollback warning client access metric buffer error socket 32896
metric service level level stream token queue index 93600
agent stream user token error 26330
window error host response timeout handler host counter role access 87405
handler response thread cache 48029
buffer pool config config status stream agent rollback session record 19984
batch rollback interval commit agent update update status field cache 63020
field port patch port metric window timeout agent cache 34309
thread server status queue level timeout report schema update table 77546
warning batch level record table handler cache host debug record channel 93465
debug counter client window cache buffer client response host report user 14010
request queue request counter user interval audit token 30219
pool config value counter session warning debug port user gauge stream 66038
request table audit server channel index session session field status port 24988
handler request token pool batch rollback user timeout update stream window 85888
value token status channel error timeout warning record 90310
token level interval socket window thread user 14933
config value error client 19879
report audit patch client index debug patch table timeout commit server queue 95870
level socket level pool role server user 47120
host service buffer request agent agent 10506
counter metric port request agent host update buffer role stream window metric 12984
interval level commit retry token buffer table 44975
field status record warning metric report response 18996
rollback stream field handler batch error 40126
client window status port channel trace 64064
index table window gauge 73680
response table config host audit 75442
timeout thread query query role channel server channel commit buffer warning value 63661
user patch access host rollback value 69717
agent thread interval schema queue queue 596
level thread host timeout 53741
port response status field request host audit role stream request counter error timeout config 53527
agent port module pool role cache 73311
server session stream thread token 55156
handler handler error thread 55177
role user debug server query 37972
server trace token status 29495
client socket cache report 55463
counter debug host cache report buffer 8035
pool schema table cache socket client role commit update 1612
patch request metric queue port 6638
config config module metric metric window counter 35940
batch query pool access queue user buffer retry role commit index 34968
server table field trace thread rollback server 61748
patch client user patch status 13409
config token request commit stream rollback user trace socket socket 47377
user table level host batch config modu