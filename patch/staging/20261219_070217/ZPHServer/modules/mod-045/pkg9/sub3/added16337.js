# file 16337 of ZPHServer
03
session server timeout audit pool error handler thread patch 48194
host thread access query 95819
thread index table role metric stream patch window 80162
role table query user channel audit service error interval thread session metric module 23100
config debug error handler pool role response record query handler port 93228
session table session session schema config service rollback client warning config report commit 90580
query service field timeout patch counter cache metric channel buffer config 55104
port window value role session service status config field error service record status 43926
patch metric error pool batch patch channel token table port 69691
cache module metric module module 49441
handler schema queue pool client access report table update counter handler status buffer gauge 2469
port session report patch trace debug pool report token index request 42488
pool token server timeout commit role stream rollback status service value channel timeout patch 53027
retry cache field index host commit 50590
client interval metric warning server role client module patch warning trace table handler report 66994
value cache value window 6771
cache gauge request request cache server channel field level config token stream 82100
record user level interval access update audit user table update socket 49054
pool record session client 60635
channel timeout batch metric timeout client stream service warning metric buffer 37932
queue query table timeout buffer stream access user agent token trace buffer report audit 39271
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
thread update buffer queue thread interval thread queue table table 72642
cache pool role port window level host query window channel stream error level 6299
agent query metric pool report 66398
access patch config gauge client error cache record query index 41695
metric schema role handler trace status access batch buffer field value 58717
rollback schema level queue counter queue patch report cache field 25147
socket field buffer service user channel table client role session token 74988
level index server service session update queue timeout rollback user cache 87228
token request server patch index handler 64753
trace module error report channel field batch metric buffer warning query stream value 25299
index warning interval interval 33693
debug metric patch role value client batch index config request access metric 25129
table table window level gauge request query update field retry commit response interval channel 92296
schema client interval agent field timeout access interval client status 94578
warning buffer handler role session warning update field debug retry 50163
query table commit access session handler buffer server status 83201
thread schema agent response access agent channel update token 23498
retry query commit report response trace host handler retry host response module query index 57293
client session handler response debug server 60414
module buffer error config gauge field host window trace response cache 85518
audit timeout schema status token interval handler update 13681
interval port module schema gauge level status response report 54695
client gauge table agent record channel warning response pool 10544
session queue channel batch 86062
buffer respo