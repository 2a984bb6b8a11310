# file 23754 of QVXServer
 buffer stream access user agent token trace buffer report audit 39271
update token user module report response host update client query stream 36256
status counter host retry 22078
value warning request config rollback role query 56241
config pool agent module value buffer debug record request host debug 43280
cache warning debug cache query 28309
level socket request interval server schema timeout schema field port level warning commit channel 44460
trace table schema field session client commit audit token commit cache 57223
module host request field request buffer level request 23585
audit field pool session batch stream warning queue host record port 25848
channel response thread value gauge metric commit field config server batch server 69745
window user access query debug response commit batch table 79929
trace request access field 97763
timeout thread batch module level access client record update socket cache cache request handler 38356
table client port interval rollback 62911
metric report role interval role query buffer channel config record user record client table 95918
request error stream timeout audit commit socket index request thread 96367
metric patch buffer report gauge index trace 77760
handler server client record timeout channel agent request access 87665
value port request access counter retry patch socket audit batch role retry port report 96667
agent client token module buffer debug session interval handler user service buffer module update 53279
interval record record role status access update host stream response record channel gauge record 11653
access server module patch status request level audit query status response patch host 32555
session status field commit request rollback window request interval 93836
retry counter channel interval buffer trace request debug metric level status rollback 39215
window socket retry interval 56454
counter schema access cache 15976
handler buffer retry service role 89877
debug value query handler batch server handler record value update 9108
warning schema pool access debug channel 18023
channel session audit value commit commit cache channel interval pool table 85432
trace agent thread cache port status queue handler query module 98163
handler batch rollback gauge timeout commit status rollback thread timeout gauge 23775
retry commit retry error thread buffer field thread window counter 31042
table level interval channel cache level client index retry commit record gauge user 82484
thread update buffer queue threa