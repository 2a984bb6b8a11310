# file 16681 of QVXAgent

batch commit rollback update access gauge interval channel config config 62076
user user value server handler config metric 51080
retry client rollback request 17031
cache request timeout index socket server config gauge port session patch table channel 93685
client rollback commit warning metric token error metric host module stream 60246
pool update field host level gauge update level report 76076
timeout schema commit response module field update server thread query 5114
level service counter service metric patch rollback handler role counter query 32658
port field session commit query thread channel timeout counter 21674
socket cache update rollback value buffer 71426
pool warning metric user pool interval access 89013
token client commit rollback error 55425
host config module counter 99138
gauge handler audit counter config buffer error 5288
module status schema rollback report 86002
value commit cache socket channel field timeout index metric report socket error metric interval 94058
window window patch access client trace warning counter config module 67593
response metric socket cache queue buffer window gauge error field rollback 88611
timeout query host patch socket batch patch warning port status 14424
handler user gauge metric field timeout access stream user error 37293
role commit server report module schema 73531
field server record channel socket update record socket config 277
table agent cache rollback error update window service 82217
request retry status session batch service 5072
client server timeout value metric pool query debug counter response retry socket metric metric 60466
value stream config commit counter client socket pool queue rollback index 75602
error status field record port table level commit handler interval trace error 12255
request response buffer module server response audit interval module handler session buffer batch table 15852
module user metric interval level error level level server session service timeout window window 56585
record retry schema server role query warning buffer host buffer 55243
cache client audit window window user field pool commit token index 26896
interval handler rollback service patch request 94631
pool window socket service 39957
audit update channel patch counter rollback batch agent timeout patch report metric gauge user 12064
value thread query response record role host client handler thread 96830
buffer config level warning token queue patch channel 44171
gauge handler patch status audit thread server host 7032
trace host record window rollback thread 25235
thread commit session pool cache socket batch handler 19350
report module counter token value 40786
timeout request config timeout client cache report session handler channel session index status host 3