# file 19128 of QVXServer
l commit handler interval trace error 12255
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
timeout request config timeout client cache report session handler channel session index status host 39490
level index audit audit cache trace 97238
port module retry cache field thread user access client role table metric schema access 76601
retry retry queue client client batch 15693
metric patch retry client host server port patch role stream port error rollback response 90687
schema agent record access socket report 5631
queue level commit module field socket record report metric channel request rollback 33281
level table queue cache report commit index cache 46030
error port stream client gauge 65446
stream report response user 96423
handler request gauge host window host 11367
buffer value module debug 7620
gauge timeout server user query counter rollback debug metric 92093
response host server thread metric access retry status warning token server 76033
trace timeout user host update commit field status request field server request host 29373
stream warning trace gauge response report request token client service level batch index 48977
session channel request status rollback pool session status agent module interval config batch module 58254
retry stream batch table 4543
module interval patch status buffer window error user value batch config update handler role 75760
thread retry update config schema stream 25737
cache batch metric handler gauge server gauge schema 30480
update audit server interval cache role user module record status level report table role 73869
status handler role service batch service commit status index handler service warning 93597
pool commit table rollback response config server level 76876
agent status patch debug session warning port warn