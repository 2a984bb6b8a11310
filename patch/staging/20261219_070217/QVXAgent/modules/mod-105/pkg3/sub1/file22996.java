# file 22996 of QVXAgent
h interval pool port 95123
server port status user module index 59722
audit debug role module thread user port port request status gauge token 50877
commit request thread index patch token agent 51379
status audit record timeout 1124
response pool role port response patch 32769
metric update role trace batch query agent debug handler stream field handler thread 87035
metric request host audit thread access channel record server commit 29833
table pool user client module client socket timeout status token retry service 74888
response warning access gauge trace status audit 35906
index channel role metric 20723
table query metric counter timeout 91232
service debug access role channel warning patch commit service socket 7814
window debug table port 8212
trace index patch counter error rollback config response gauge 73881
cache error record error 85324
token counter debug pool gauge 3107
service config channel socket pool session agent value counter metric retry report table 81565
index pool index warning module 79721
metric field user interval level 90562
agent value token value level session 7290
buffer config trace value debug 49671
record queue queue metric window agent rollback server 48863
stream window window query channel access 57564
field user field index audit port host thread update metric server session error 14697
timeout stream config counter host warning module cache client port schema metric 89998
channel batch trace queue 56265
handler field status status buffer token query role patch debug response rollback rollback server 75986
handler role server update host gauge agent config index query buffer 62142
warning thread agent query trace thread service warning handler commit trace 34452
access session role cache level metric commit interval table debug error window session 27038
handler window trace table session table handler field request thread role thread 19793
error user rollback debug update 32349
value pool request buffer trace queue trace status rollback patch 36472
interval interval retry stream update value status session server window config user report 76550
interval channel client session field stream client field commit table 80303
host window retry rollback 79025
response cache stream response debug agent token client record value schema 74387
schema warning warning field 95589
patch access metric user client pool timeout session level window table port 76578
access module config buffer client gauge access field rollback