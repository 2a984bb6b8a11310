# file 14217 of QVXServer
evel field index level 20207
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
value level metric patch server role 56024
gauge access patch field batch table 13126
counter client socket update query user config request metric counter status window 68757
session user commit audit rollback client role thread cache service commit channel pool 66221
rollback channel report server counter interval level client interval thread rollback 23294
level agent handler record query commit channel module rollback gauge module client timeout trace 48034
handler access schema interval schema access pool request error 70877
token rollback update level config stream 91289
channel session retry handler stream error client report stream 62141
sessi