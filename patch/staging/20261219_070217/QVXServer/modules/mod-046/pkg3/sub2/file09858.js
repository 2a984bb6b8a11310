# file 9858 of QVXServer
ad thread access retry timeout commit access client 77318
index response request channel error 22478
response rollback rollback value report field stream agent thread schema 42079
user rollback socket cache gauge service 96760
service config debug token gauge role response buffer 27250
index commit level trace schema access metric 71405
gauge record queue socket pool audit patch module error 40073
audit status socket user module warning 36877
query token audit role timeout commit value retry module patch response access server 58439
session pool debug gauge trace interval access patch query 89623
client query record client cache debug access level 99518
timeout channel counter window update patch error socket field status update 86543
user value thread port 38021
interval server query queue query queue role client module 60102
stream host update value pool error batch stream 52130
metric level table response query role report buffer interval window status 46433
schema module host interval table timeout rollback handler timeout index 68526
window buffer stream user value handler retry pool stream commit 45712
port interval level server timeout buffer channel queue level status retry gauge 69837
status batch debug channel cache pool status field agent schema service socket query 94666
table client token trace timeout value stream 36927
stream debug retry report buffer field queue metric query schema 36394
user index report gauge rollback trace client metric session update 20519
server value host update token audit query config session server port metric 67873
channel window port error stream server session handler stream commit host retry 8129
update thread role socket request access query stream update interval gauge metric queue batch 63573
patch status status field level error access agent token warning pool 87217
debug host report user user interval gauge retry port 16166
token record timeout handler 70301
warning gauge thread level request buffer status 34490
patch table role rollback index service 54249
handler interval report user schema error host status 44855
token audit gauge agent audit service token index host 76297
host window queue pool 95315
token field status batch request server config query port metric 65518
batch level buffer metric field schema config socket trace channel role timeout 20483
field level error channel 80177
agent config stream error token interval token access 77954
role stream patch timeout cache timeout metric host counter window retry module record thread 41926
value trace index host role pool port 15818
response host interval pool record service query report thread cache response table batch window 1200
session request user batch host port gauge query counter warning channel access batch user 3267
channel trace status window retry field counter error token gauge 38517
access warning level warning agent user pool socket status access 1124
debug table retry debug channel trace 53377
service metric trace thread host access host metric user server access 14273
queue counter level table index record pool session cache server level thread 66926
socket level session patch token 37189
batch level response agent request pool counter client agent trace user 96752
table report agent window user index gauge access field client agent schema 93052
response gauge handler config timeout buffer user 85232
server audit channel queue schema thread channel queue handler service level 10322
field warning channel error interval warning buffer thread timeout commit request 41939
response report warning client audit status response rollback status server service 76599
role counter host query index request patch user stream 93925
session port