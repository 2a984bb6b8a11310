# file 11380 of QVXAgent
16
buffer trace handler warning metric role config host trace service handler 86314
channel index buffer server socket 29248
metric gauge report timeout schema cache timeout service response value rollback session trace update 37983
gauge report audit channel socket audit report 32476
report commit interval pool patch table token handler request commit commit debug queue 77803
error value config index token access role record handler port audit record metric 26949
metric config status interval query warning 31520
trace rollback commit gauge level cache user table retry 74441
level cache service trace record interval config audit role value 5946
trace warning batch channel host access update field 42112
window server queue report record user role warning session 68961
host thread module access debug value cache warning config queue trace index service 74651
error debug value service 5178
query handler update level request client response retry session port 85787
retry stream agent patch request client module channel commit 1143
table agent request pool response request socket client counter 95605
rollback role buffer table pool audit window metric status gauge 16527
stream report thread window queue field 42486
record module record audit agent report role record schema 31814
response report access rollback queue channel level queue gauge cache counter module 8186
debug host server error report 41119
counter channel socket buffer gauge channel port value queue queue patch request value rollback 65015
access channel index report warning cache debug counter patch 16335
debug channel user window pool patch level interval 38806
request metric agent trace debug request config gauge 30201
cache server patch buffer port interval metric stream audit 9177
level value patch level level warning timeout token retry table 49580
socket retry stream report record status error socket queue 62486
interval value warning gauge thread query index value rollback batch 7332
trace gauge timeout access audit table channel level server rollback access response trace request 90620
thread index user report queue buffer gauge queue value 92444
level module report audit index session schema 16413
record session channel thread cache metric trace schema batch 18918
gauge update level access retry level access session server handler 22363
pool service config level handler session retry 72120
record error rollback counter port cache channel socket status ha