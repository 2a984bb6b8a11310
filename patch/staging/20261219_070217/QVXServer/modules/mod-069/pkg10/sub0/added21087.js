# file 21087 of QVXServer
ion trace channel token error field metric 17357
window commit field value batch buffer service session role trace table host 20107
error server handler report value debug record 24281
rollback host audit queue query cache role session window 99385
queue pool commit role cache audit queue error service warning handler 78417
debug field socket gauge index counter 17945
service commit request audit update value query warning metric trace 19557
stream response queue access status level agent status index retry socket level 45539
rollback gauge buffer token level 87364
token timeout handler patch metric window stream table schema commit agent debug 7849
patch report request query update session 14926
request token audit user session agent port gauge retry stream module token 18454
batch commit timeout gauge warning level socket value 52882
agent report trace stream counter 24127
session buffer agent session user queue retry 23721
role module interval report status server pool index agent status queue update port 94504
response field rollback module service handler client port user 85030
channel queue client service host 2832
handler role timeout pool module schema buffer index 85651
debug rollback session role access 7424
index host interval patch thread role 46896
debug thread port service handler socket value value level 52762
access gauge query token channel batch schema response interval 92526
service cache timeout index index timeout trace pool record cache request 19734
buffer level retry report session patch 2726
window record user retry audit index module module 30096
table record retry table metric config schema cache update metric 62817
role audit user error buffer module 92213
interval value query record buffer session socket handler service metric update handler window 99143
field stream buffer report audit agent config trace 30863
host agent report level session index response rollback schema counter access timeout port port 44147
warning role retry retry role commit 34204
level user queue trace 7196
request handler handler gauge config retry response report commit client 47066
table warning status service service 31154
window timeout interval module index query counter module response update rec