# file 15330 of QVXServer
warning metric trace 19557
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
window record user retry audi