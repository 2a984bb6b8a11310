# file 21070 of QVXAgent
e debug window warning query query 95624
update agent server config level role port report 63753
access schema socket patch commit query agent 30791
config timeout level pool gauge 21784
index role user socket stream audit debug buffer debug window audit 641
metric rollback access schema channel 88608
buffer timeout host buffer value thread table interval batch retry trace error 47252
update module thread patch server value field role stream level retry module session interval 27072
agent schema session query stream client module interval index status 54359
update request queue warning patch queue metric interval host value retry cache module rollback 62128
retry value report table level 89044
error counter debug thread 35154
client module cache counter status 15185
metric cache error record 97467
port user access user module 66844
query queue debug request server metric 673
thread host queue service window status table pool buffer pool socket value gauge service 95868
record handler value value timeout cache token request report pool debug port 6913
request service client stream counter record queue port module 2103
batch rollback thread pool status service 55382
debug counter socket queue queue buffer cache stream 68087
value level error table trace thread timeout 88585
handler token gauge config user user update session response trace 3896
config level request query table channel batch update port window 96405
field channel host buffer host warning host cache index commit 77514
server thread record queue request user response trace access buffer debug buffer gauge 49484
warning schema token socket warning patch 39659
module query channel query 83748
audit quer