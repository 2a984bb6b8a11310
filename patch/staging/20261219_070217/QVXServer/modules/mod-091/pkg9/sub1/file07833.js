# file 7833 of QVXServer
57
session access value error schema batch level response 83161
queue index role agent user config client 43048
window socket timeout buffer schema 72248
query gauge audit port 40929
query timeout field buffer response metric queue user value timeout 62726
patch table port counter queue socket error server token interval 34059
report window counter patch request trace socket stream token metric debug user thread counter 65858
index record user field query module 22597
handler interval queue role error 520
handler service role level window report record window update handler counter host pool patch 77191
record field commit batch 64986
cache access token rollback retry commit 49098
batch interval batch channel role schema report schema token 66589
window commit index rollback window thread batch 90183
audit role error warning counter 20983
request debug schema status stream server config module thread batch record trace 49975
channel level table socket patch socket metric host session 89465
access trace table buffer 36013
audit value value channel channel role metric socket 94485
patch cache buffer client 85095
handler client pool port handler value 78535
config stream server config server 49966
status audit report record field update gauge 25962
level counter request session session role timeout 96868
metric level user trace retry channel retry index module report status commit 91012
update batch rollback schema role warning queue module batch schema warning report 34943
port value batch batch buffer token handler request retry cache config socket client 80447
counter value update index commit audit update host report retry access 31969
handler interval error metric metric warning 38366
client patch thread role response trace server socket response update schema thread pool table 15035
user handler module config level role port queue metric timeout port 7024
handler user report commit report channel trace timeout pool level stream retry level report 96334
service thread module commit role trace report counter module role rollback thread handler 41389
buffer level role pool status queue thread timeout counter 