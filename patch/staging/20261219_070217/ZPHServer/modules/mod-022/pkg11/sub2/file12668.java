# file 12668 of ZPHServer
r report counter token rollback update cache handler report server record report role 94012
pool field token interval report 88673
table rollback update error thread 80540
thread report token audit commit config debug audit service query level 51369
token handler commit record debug audit channel audit port 79473
host role interval agent table socket 51194
commit schema config error batch 45486
response user request module commit window retry 60282
gauge trace patch interval status stream schema request warning buffer 13219
metric handler user client status status module user 84550
commit service field token token 46870
buffer interval error port query port session agent role role agent 72328
user service table stream buffer queue timeout warning handler 15309
port stream interval error patch level gauge trace port 44802
report queue handler report patch request field debug session 37731
schema config report patch request server audit 85920
warning socket retry patch service patch commit audit session report module audit table update 17036
request buffer access warning stream 55345
record metric pool user commit level audit debug 60446
table queue index record timeout counter warning schema agent gauge module metric 61229
metric channel value metric stream socket response timeout trace metric 83599
query warning pool warning token index update pool update batch 33106
stream session error interval 24256
retry access batch config pool record 18366
stream report module host warning queue client interval interval table response 51706
schema interval host queue stream queue port 79110
access value gauge update warning commit level channel 81136
status metric query session warning retry buffer request response interval pool interval 72174
schema value commit batch update user metric commit audit buffer window 81674
report retry access warning client patch port channel error index 4415
pool buffer queue status interval 99617
buffer report response batch table thread patch request config error server 61661
buffer request stream window audit port debug 35735
pool user response host rollback update queue level schema rollback buffer 80423
level update error interval 73408
window server socket token host stream retry window 14507
buffer value schema query debug query level update user query socket warning table 50269
gauge access query request handler 18794
record role report schema query window field metric interval update metric token gauge thread 44408
window response config batch 42108
warning schema query port schema query pool timeout 31928
counter server queue pool socket table socket access session 44152
table pool cache rollback 33044
queue error interval server interval user service 55566
port user stream request agent report retry query port agent agent service field patch 856
cache report field update field pool port batch channel report interval 78586
port socket agent stream batch user response config 5981
level handler port role socket schema table socket thread status token field 55044
port timeout metric audit update port port record 51528
server report channel host config service patch buffer status audit port patch thread 77574
server port token port config service timeout trace warning interval 15543
schema handler schema access 93065
channel buffer user service response host session 23949
cache patch query service buffer value level 84993
commit counter index audit 21345
channel query session level patch retry response 13163
buffer pool user gauge thread schema request report metric index pool access cache 76264
socket session queue timeout server