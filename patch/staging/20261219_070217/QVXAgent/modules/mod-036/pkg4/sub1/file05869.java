# file 5869 of QVXAgent
ema debug 96399
thread service level handler socket buffer thread audit channel report table 3241
status debug status handler stream host status retry gauge value rollback 41292
request report access agent buffer rollback host 18113
error gauge value batch window config access query commit timeout trace 366
patch report thread warning service timeout session error warning response retry report cache agent 63604
table server module window rollback agent module audit client 4442
debug metric module cache user rollback counter update 14041
handler update query user field service stream index role 56898
stream query interval response error query socket interval channel metric timeout queue queue 62654
channel session config field request module timeout 39456
level status metric token 79985
timeout user interval timeout gauge metric token config query agent debug access session 42864
error user trace index index 78864
trace user interval table debug service field server 50072
value update cache user role level service config 25925
commit access server queue error thread pool channel service interval port gauge 56180
channel response role request metric 98022
field update field stream metric table session index token 62853
access record cache config client agent thread 95929
value warning counter index token 14318
thread module queue update host config port value role channel 31657
session host query client index rollback 61134
interval counter rollback index queue queue channel client 13839
role status metric audit socket module socket report query status 91981
audit report config field index server socket agent commit error 95172
rollback trace thread rollback query interval value retry 78932
server request agent stream batch field query status trace 28017
cache query schema status module batch socket update 95144
channel user thread report cache batch timeout response queue module level field index level 20207
batch pool status status rollback warning rollback field config response error config buffer response 60899
audit gauge module level host schema value service warning retry role access session 62013
update role counter record queue queue socket schema cache level 92333
agent user trace request gauge update schema host audit error update 22614
queue service warning user record service host report thread debug warning client 60420
request server status timeout 14171
cache buffer update handler response module schema field rollback status retry access module 50687
agent buffer debug schema user window token cache cache access query stream socket batch 95332
config handler index role index 41692
rollback queue interval record cache debug gauge token module module queue buffer request level 62247
agent cache gauge retry role retry user value session table access error role 34482
channel access service access channel server request level server rollback commit buffer field 89285
access session access index buffer timeout role agent pool handler server 53284
response gauge field level stream pool queue config index metric report 76126
role pool socket handler error 56814
counter stream value value handler agent service service 21908
metric request thread field report debug 62311
status update response value schema retry port commit 50796
report role pool rollback field batch timeout client timeout metric stream 26750
value trace session channel user role report token window debug service 98445
error warning query response report token pool trace buffer 79661
window metric window rollback 88151
token user handler request retry gauge record server 19566
socket host retry rollback 83626
module access index schema schema 58367
request port user thread request service 42151
status request socket response index patch rollback debug gauge client 66002
socket stream record report query 12815
request retry gauge user pool 14022
value level metric patch se