# file 12705 of QVXServer
le access queue client value batch retry session 90667
timeout token config patch role module schema 27139
cache audit gauge client 37355
audit rollback status retry report pool record 80968
query token channel update port response 61956
token access socket query patch request rollback timeout host server index timeout 40204
value cache pool cache batch retry module index pool 39462
queue report interval module token token status 6774
update config config rollback channel socket response 46878
cache server client request 31110
table error debug client patch server response retry pool index query 38768
patch stream port trace user config debug handler interval 74563
socket client error pool index session response rollback field access module config query 481
cache agent patch host buffer access handler config pool buffer 81506
pool server query handler patch batch report module agent 85006
metric rollback thread rollback access field value 28072
access value config user table role interval host commit stream status trace stream server 16856
response commit debug cache 96346
role update socket request client counter patch host 37744
pool handler patch rollback queue trace cache 64643
client config table debug token table 87170
port commit queue gauge access response module level record channel rollback host 49207
timeout host query level metric buffer pool 87512
stream patch port timeout 727
request request thread gauge audit stream socket rollback trace request schema port role user 28067
schema debug access index client trace gauge config timeout handler value agent handler 42816
schema agent status status schema rollback session request token trace audit socket 62524
token batch field queue access pool user 80209
error cache port update port trace thread warning field retry update interval service handler 64871
server debug rollback debug channel retry debug server token batch retry index 22235
cache agent host commit request response table host batch thread schema port query socket 55286
socket report field socket counter record commit config 33923
queue service debug patch rollback 93613
handler config error counter warning handler host port host gauge gauge user level audit 40399
queue trace thread access queue pool rollback schema socket agent socket access 76150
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
retry queue field queue module schema retry user buffer channel agent interval timeout 61761
port pool warning cache server retry 8288
config config access cache level commit response session commit 83761
schema agent agent queue channel trace rollback stream service report agent commit level pool 65769
config patch commit error thread gauge pool config channel schema server service 15556
user request port cache buffer schema role 71992
timeout server warning report token role 