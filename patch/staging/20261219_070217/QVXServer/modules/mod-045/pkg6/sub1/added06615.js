# file 6615 of QVXServer
 rollback 16086
thread metric module window gauge counter buffer patch timeout 14922
thread role port level commit module update batch 86936
rollback module gauge commit warning host socket warning access 31801
buffer rollback report interval role response 9372
agent update error query agent index handler 46219
metric cache queue timeout 70422
handler query role queue channel index value field table 13923
field socket service channel module client timeout response config role value window update 98206
access session counter thread client buffer service user report error session server client 8917
handler error warning update role pool queue 92787
role level error response 55792
queue error role socket cache schema handler response service batch 55788
rollback debug handler record client access audit debug socket port server handler 53967
rollback request table metric role batch agent host patch table query timeout batch queue 78076
level port commit value user role error agent timeout 45654
error server agent batch batch schema thread batch response stream 68413
config window metric commit port module socket level value status 16914
record patch retry trace level session session 24628
debug window record host record batch warning agent value config handler commit response module 89611
token level timeout config retry request counter field 59976
access rollback cache channel token 57051
batch retry field client debug buffer trace table queue window pool 65477
cache session module server schema 86607
access field warning index handler handler 25692
interval server token update field timeout response access schema value 23259
timeout thread update metric handler config status trace schema queue 26806
user commit session trace error request pool client 22453
timeout value patch audit session agent gauge 22379
batch config commit level service 423
host agent pool interval schema audit 22188
audit interval query buffer role queue batch client 66365
update server session handler 76492
channel report index interval trace queue retry query 25368
report client retry audit batch retry 82094
window index buffer counter access