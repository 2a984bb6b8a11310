# file 12824 of ZPHServer
fig agent server status index window metric table pool debug 41356
rollback response cache update report socket thread level queue 55624
timeout interval commit socket role port index handler port agent rollback gauge server level 77798
level gauge buffer window config queue trace 89623
socket thread interval server request thread handler buffer rollback value schema 65021
table record stream session buffer metric token cache warning window module warning port stream 90762
error role pool host table handler thread rollback schema rollback warning level 56755
patch config commit cache interval 88356
module gauge queue channel patch handler error buffer server stream socket interval index module 75802
port pool record pool thread module record handler 94738
service status client status role 89723
role config schema role commit commit host session user index config role channel status 80947
audit client index gauge service window socket patch 14432
rollback index host client patch client retry value window error table update trace report 5687
client access record queue value table access socket stream server pool request 45456
patch channel trace warning batch debug window audit retry rollback access service update value 63945
trace gauge record handler gauge token timeout token session query record table module server 84338
thread role user queue query debug user token cache report field batch module status 37288
patch patch counter response user patch session update 53786
window debug debug stream stream window 15016
handler host client error client handler report status role commit server rollback error window 37640
status trace schema agent module error index buffer debug handler socket client client 32647
counter session trace token field access session server socket update server 49256
commit batch buffer interval agent 70619
socket table trace port batch audit buffer batch debug cache 12412
user thread channel warning queue level level server audit field update table value service 60874
commit index table channel error table schema 21366
handler thread update buffer access query 99997
request level thread role query session session cache gauge pool server 53736
service role interval socket query response timeout rollback interval value 74128
pool buffer report session 56043
patch timeout module server queue user status debug request user buffer config token response 33760
index update window pool session user batch 43905
server cache stream thread access thread user query service warning user buffer queue report 78670
table audit queue request service commit 16714
session audit interval counter window port role level update level pool field