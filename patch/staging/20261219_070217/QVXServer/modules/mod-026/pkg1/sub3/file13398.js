# file 13398 of QVXServer
alue interval audit request channel 5762
patch buffer socket trace handler timeout interval 76903
server commit host config query 89362
thread rollback request value schema warning field service 22536
buffer level stream index record error 37566
timeout config socket trace 31385
handler timeout update rollback pool rollback warning field server pool 80544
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
commit stream value trace counter socket client report update pool buffer 53980
update retry counter role client session response batch port index schema error buffer 45654
window commit value field timeout user counter trace buffer 5107
gauge channel table config request thread agent request trace stream user 99323
handler report table host thread user 42696
request stream debug client role record value rollback response 55103
buffer batch error patch commit port retry timeout service status stream batch 74057
request buffer config stream 32813
socket token host metric 17510
port config commit handler rollback retry patch timeout token handler buffer record patch record 60247
gauge token agent record handler timeout commit agent retry config 12186
update commit request retry stream stream client stream response metric host patch server level 27521
module window role port module value buffer server report host 73751
request queue request token module index config metric 38380
queue window window value timeout update status 41550
service retry handler record batch audit patch gauge trace 5609
report field value trace batch 47717
interval buffer trace client host stream counter queue handler token debug index host client 36591
index index server agent pool schema 65654
update record client status token queue thread config config 87834
port session level access 45525
pool field audit request host port 23527
role update record metric audit thread 93849
session timeout rollback index token debug queue warning debug rollback rollback buffer 20981
error commit handler handler module module host report config socket config host 20017
metric config thread level update socket stream handler buffer 38289
schema counter port pool token level level channel commit audit record stream 97184
config stream interval status session rollback report metric metric schema window 78575
status request thread host trace metric 88756
queue session module cache index record level channel 48399
error retry metric level debug socket rollback 4142
stream token port table buffer 84619
record table host reques