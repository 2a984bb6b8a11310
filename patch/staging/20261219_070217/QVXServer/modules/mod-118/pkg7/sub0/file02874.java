# file 2874 of QVXServer
out update rollback pool rollback warning field server pool 80544
host trace response pool handler gauge audit request retry client config metric trace 68964
rollback query metric update table access host debug user handler record level warning warning 82463
pool rollback index debug stream response field counter value channel token session port timeout 47239
config counter batch queue debug warning audit buffer audit interval retry user queue 61379
module level response value audit request metric window user 97974
module channel record value level token 38457
host table host update user report 17107
handler window response table rollback status warning window level 97824
agent error agent response window metric access cache port port level rollback 99894
thread socket service trace status session session agent port value host table batch 45959
status socket config timeout user warning warning counter 90718
patch gauge request index window service schema socket buffer status response window cache queue 57597
module level batch schema channel queue record session stream socket window 52828
handler update audit schema 66905
access field patch schema rollback queue request 4198
metric queue socket status schema stream host record audit debug stream timeout 56751
client query response request field window response module thread counter 53077
status access batch buffer access record update user debug 40236
cache cache request buffer buffer status session interval config commit role module metric report 53677
status access response level table error thread channel client timeout token batch schema 68245
server update server trace commit rollback host report handler status 90058
response socket window commit 73976
rollback update channel status table audit response socket retry status 79461
report token warning rollback value access 85844
query commit debug client token role 90096
metric update port stream service client server patch 83959
session update response schema value stream thread buffer counter token 91430
cache role trace token level cache warning metric update window warning audit 54454
index access client server gauge query pool port patch gauge handler token module 51683
counter token session commit role handler role port debug 75617
value cache trace stream warning batch host commit 77116
commit stream value trace counter socket client report update pool b