# file 8933 of ZPHServer
ue trace thread access queue pool rollback schema socket agent socket access 76150
channel query trace config timeout debug interval stream pool field interval client value retry 35907
metric field rollback buffer timeout agent table channel patch response status status 74986
schema index user query schema service gauge status schema audit 65943
window warning config server table rollback module index agent field token query stream batch 98047
buffer commit pool session index stream update report retry record timeout trace 47132
audit thread request thread 99671
host server warning timeout rollback buffer client report debug channel access 63880
index server token host update port schema batch token field window 22877
index update config gauge client queue role session 81368
token rollback metric stream role token gauge interval config stream channel 92859
cache record metric query handler retry query patch warning user 6829
record value access request user debug timeout table report error value user 2642
cache queue channel port 50188
socket queue timeout table 84777
host response interval pool level commit socket token 13038
report module cache role handler counter patch 68031
counter query token level thread commit 44706
window query index access timeout report server 80255
role error debug port interval port commit config user 13211
thread interval rollback response counter commit client commit rollback gauge module pool config report 47796
pool patch role table table batch 93159
thread metric host session index window thread access queue thread request stream queue 87192
client socket handler host retry role 50317
channel table index table batch channel error field access 47010
batch trace session table stream trace update role 28030
table queue status host value session 57037
session status index config 14598
timeout pool cache debug counter request field access patch socket service handler metric thread 31240
role field counter update handler session buffer report rollback retry warning gauge host config 94952
report config session socket socket rollback module field server session response update counter 2004
schema agent gauge role 25032
debug query access access trace 41714
request service token trace thread report debug batch window role window error module service 87079
index schema rollback access value warning debug 41155
window stream channel update client agent session session client warning handler thread 97278
trace client level channel queue 35789
audit socket schema query client schema value request config config 79036
access trace access gauge field role commit service counter handler host host rollback 97983
cache level port audit port role status access error service 93810
debug service socket module value rollback server batch timeout 757
pool status error module counter socket port 54572
retry buffer record metric gauge counter socket server token 43196
schema queue session response socket warning token gauge level access response window warning gauge 54448
access record token port debug service table query 70530
