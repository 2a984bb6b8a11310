# file 8346 of QVXServer
client socket config counter error status metric pool agent 93820
stream response level cache error socket service record value handler report queue port 12636
token audit token user 91002
query warning server warning cache config channel window debug 71356
error field warning buffer service retry client rollback 67551
request config user thread retry port server rollback level host 4604
field role stream interval commit 96937
cache rollback gauge pool error level rollback 51549
response rollback access cache host 93102
query level module update update 38720
access request field session client response debug access schema 88271
window user debug server update timeout update warning trace rollback session status 97899
status trace patch request buffer value 32944
table error commit service record record module interval server pool 45140
request service port retry client queue counter stream counter role patch gauge session 75899
interval service module interval 81190
rollback batch host stream channel stream host session access host retry 77098
channel server request patch host index token value level 94716
client commit query pool response 28209
thread client warning warning value timeout session error 14407
host rollback socket patch update status level queue cache warning module host 28856
interval metric report gauge patch 30487
service patch rollback batch rollback socket debug patch socket 44067
retry channel field access index error cache rollback session timeout server gauge server field 99422
metric queue server metric debug port token index report handler user value stream 89545
session trace queue rollback user counter patch table commit window 79966
error warning interval batch interval 34433
warning client response response host cache 21204
rollback error module queue user stream agent 13057
index response cache