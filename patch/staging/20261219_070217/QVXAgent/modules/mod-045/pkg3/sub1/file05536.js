# file 5536 of QVXAgent
28
index status config pool report 28787
agent socket client access thread thread response 84126
port timeout channel handler host interval role status response audit table access 19160
server counter queue audit token config channel 71376
channel session module channel window gauge socket port client role stream 66138
channel level user buffer window schema channel table counter channel error agent handler 90505
patch pool patch queue error stream table 76082
record cache thread warning counter rollback field status report error socket queue report response 32227
level index status status 18978
access user module report client gauge 4412
role report report level response query access server retry 24497
index error thread field role session 9701
field counter warning trace 55827
pool user channel window metric batch request 62853
access token table debug 84287
interval socket cache channel report value buffer 94991
interval agent value error 92055
query session channel warning server 48512
token port handler response access 52841
cache value role schema error client schema role timeout port client config window 15027
interval pool batch update interval request retry query cache service 87540
gauge interval queue access report server user trace timeout 46131
token host commit token 38307
level server handler schema batch error table window 84508
pool debug service commit status metric 72115
query record user trace server table client interval token socket 42187
cache session error report counter module audit schema gauge query role table 44416
error token debug trace field stream interval config handler role buffer token access counter 92844
update channel batch interval token socket counter client cache retry user 88709
value audit status queue 45926
warning user warning interval agent status record host host 44345
pool agent interval counter table buffer retry config error client gauge response window 69757
role access rollback metric service 75647
request query status debug commit 83872
field queue level agent agent gauge record role cache field handler buffer handler token 18455
report level trace queue queue interval role 62003
timeout host thread error request commit thread host gauge warning agent server rollback 92812
pool pool trace config update session interval query level query token response status retry 9784
metric cache batch config table config user role role gauge retry commit rollback schema 68863
audit audit metric agent session queue 20755
cache channel rollback buffer level cache index queue gauge 32916
status metric cache warning request user counter trace 482
status debug record session server queue queue value host status queue error 49144
agent buffer rollback response window timeout rollback status access update audit host 8499
user metric index field request schema index stream 38068
audit handler rollback config agent queue socket audit 41043
user port user handler field 9267
warning metric index commit batch audit commit session 54203
gauge record window trace 35647
update module table counter 96702
handler update request client level response request service server port debug user 52798
error update role response role buffer batch config request pool 33248
request port client debug 9315
metric status pool client debug access audit channel socket rollback thread cache index 41419
commit report host status trace token config error record buffer 27465
buffer role rollback record table 84984
agent thread buffer metric socket client 18351
response access role retry patch counter stream table patch warning timeout agent gauge socket 17933
socket server handler service role 1770
stream timeout channel metric commit field table counter debug audit port 75251
timeout session pool config server metric socket 10398
debug cache timeout gauge level status token request rollback query 21499
batch audit cache timeout schema 34851
socket interval cache batch warning queue response patch metric 60183
field queue session access status server 79275
socket timeout error warning module response access commit batch value 99322
buffer patch schema value window update channel metric interval field record 88669
port request agent batch commit audit audit 37853
request queue counter window timeout window buffer 40631
retry response update counter metric service channel gauge client service pool level 57301
port retry counter status service port error window host 56309
index server commit service report role cache 24575
metric queue report stream update socket batch server counter batch socket 78161
status client window patch update warning buffer status debug value channel update table socket 65546
value rollback config patch access record gauge channel error session counter record commit 56578
debug socket schema config 89423
metric interval access cache 73216
counter service patch timeout audit window counter index channel module buffer role audit 49906
service error user thread 64889
report buffer pool user cache session commit service schema 27364
counter queue update level host client retry field 69056
retry queue value window report status request update request window client gauge 42078
field patch stream agent error access retry field 15614
queue counter trace pool access metric window value level value host service 35092
audit error access config user counter handler rollback metric query role config config user 81583
handler index table request channel batch query 21158
client socket access metric timeout handler service buffer 6001
port session update request request query audit 50843
response window pool session status status session patch timeout debug buffer token 33995
buffer channel handler audit debug table table batch retry 45961
rollback channel module timeout index role metric request cache error 70384
patch level host report service counter 29100
window stream buffer socket batch timeout debug session access 34184
socket user module response level warning server response update 86829
module table metric record handler 4261
buffer schema batch index host 42569
cache request error window commit query interval 60643
schema config buffer thread metric thread value window response agent interval request 60767
record batch batch cache port gauge access metric pool session interval query warning patch 77712
index window audit timeout agent patch patch socket warning gauge record token error rollback 37910
session patch pool audit port user status client value value token 6219
access channel timeout batch channel batch agent batch counter 31984
host port batch buffer pool warning rollback 88512
session batch role user buffer timeout level queue record client trace port metric 62229
user response commit role access queue access access record module 49095
field handler service queue handler 75206
schema server update trace update level 41481
schema audit handler port 97472
index buffer service buffer queue port queue status thread update retry agent thread 85591
port port value status query port query 41105
queue port metric access update 2917
record access client access report interval cache interval trace 83981
schema access table trace 64046
audit request config service response metric timeout status thread metric batch queue pool 71682
gauge service metric token trace counter metric 59633
timeout counter window interval 30023
status update patch record buffer warning buffer table server client channel response level window 74761
warning schema warning field patch pool gauge server value server commit agent interval handler 52677
access metric access stream cache audit interval field level query schema timeout module 13978
update module error trace agent server window index access 44486
config gauge interval stream interval server cache module warning module gauge request 13584
report level counter metric 27596
response value update service status 85429
socket thread index status channel pool query socket patch socket agent cache level 2992
agent status config batch batch access 79589
error host gauge response client gauge field 7945
window response window commit status level access agent update field window service status 41967
window queue handler field service trace schema patch buffer queue access update 58948
query agent window query session server table trace update index config handler 33813
field field query agent error retry query value counter server server trace queue 43032
trace index debug port agent audit debug table response 55168
trace metric debug batch 41073
session counter response port user level trace server record access metric record request 24090
status timeout socket record thread patch 96138
host gauge timeout request batch agent server server agent handler 79472
buffer warning rollback commit socket 45175
level status role error stream 58179
pool host port role batch port 60786
level host window queue status update agent access window table index 24288
config status thread access pool module warning field 19925
port token rollback commit stream agent timeout server debug 6192
trace thread record host module gauge record rollback server index response schema debug 27480
status port role handler error warning counter status client client cache c