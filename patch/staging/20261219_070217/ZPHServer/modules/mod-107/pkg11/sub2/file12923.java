# file 12923 of ZPHServer
 37853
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
audit request 