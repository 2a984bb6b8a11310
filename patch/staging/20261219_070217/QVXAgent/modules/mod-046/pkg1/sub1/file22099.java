# file 22099 of QVXAgent
x interval port record query handler response 77973
buffer port warning gauge role 5098
channel window token stream socket 64675
agent port commit thread handler pool cache schema update server warning pool socket report 6666
handler trace rollback counter response socket port batch host table window 97911
trace session window value handler timeout socket index query interval index 71021
queue timeout handler request schema service query user queue service agent rollback 69352
client service audit record client level report 94594
value pool interval retry patch config level session commit query response server schema 55817
pool module debug gauge report thread config role update 20143
window patch window report timeout batch table error status 52952
commit agent config gauge level stream socket update response role 73215
server response config channel debug 8
level audit table config trace module pool retry channel cache gauge 44824
patch level rollback token agent audit 68301
counter port batch gauge port server counter 85740
cache record socket report audit 94162
commit level retry token server schema table table channel pool buffer 50801
token port schema debug socket 20344
schema audit stream debug patch status report table field report handler 76052
session interval server commit pool trace buffer 29443
server update error access gauge 5450
buffer query queue commit timeout schema cache pool 36925
batch agent channel port interval handler rollback response value audit socket window 65565
field service rollback access interval table window timeout counter audit handler level 90353
report user debug status window window pool 49018
timeout port table timeout role 7180
level request schema warning access host audit agent gauge rollback pool 11059
host response window schema commit value record interval table patch agent agent 92460
buffer report port retry 37957
level thread token schema field 27319
buffer service role stream counter request access config 37896
host port retry debug warning service index update warning service window agent stream 79642
socket gauge level request error schema request module update level 7596
commit timeout report server record pool warning schema 54717
report value metric schema stream stream update server port field session trace 36767
stream field role trace timeout user cache patch stream batch request 1800
error agent field pool handler commit access 87330
counter index status response pool agent session handler report port access 79070
audit host socket channel query token status client report port 49489
counter token timeout module counter commit 75874
server update service socket session 66144
role access cache server module server error module record retry commit socket 93917
channel status record update metric 76102
field trace thread table pool agent audit error 65201
token port audit session metric level service debug gauge patch 55186
record client retry warning host config metric 15864
config role index role audit metric queue response access queue status record 12343
field buffer config rollback audit trace timeout 23728
server value session cache pool batch record trace schema retry 77627
agent cache debug stream 83955
index schema handler gauge buffer counter debug interval 20621
handler audit interval cache token error 73357
rollback error handler channel batch 34188
metric interval agent queue port window handler module metric channel port 79398
schema status index level commit buffer level 35418
value buffer debug interval user patch 96798
schema gauge access pool query field buffer 76493
pool config status window error cache value value timeout report value stream gauge handler 70395
report agent patch port schema pool counter counter status token trac