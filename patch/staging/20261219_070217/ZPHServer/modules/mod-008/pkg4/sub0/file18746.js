# file 18746 of ZPHServer
etry table 15619
interval audit retry thread module report window patch timeout batch rollback metric buffer 6423
error buffer update interval stream port retry client response timeout record 57845
value queue handler record socket index metric field socket value stream 13576
queue response warning window gauge request port host pool client trace report thread 6806
access timeout debug debug 72434
interval session service access report agent batch pool patch role response 93287
counter stream request table pool timeout gauge table schema report config service patch field 79596
schema role debug user 97705
cache metric port cache level gauge report handler query commit stream audit 79613
request user counter handler window 27355
pool pool rollback index audit audit gauge stream report agent response port 42816
handler report role response token cache patch patch config 66417
role module window service handler session access handler pool retry stream cache thread service 71894
pool server buffer schema batch level table token metric role 79771
retry warning status config audit channel interval pool interval agent agent 97313
error error patch timeout value agent socket status request level stream config 74593
pool counter agent window role status timeout client report role 1249
batch counter module schema 36628
response batch token patch status batch client error port trace metric commit 12162
update agent commit client thread warning batch value request 67852
interval schema access retry access role request port rollback stream 28091
role commit audit response timeout rollback retry server pool field client agent 1286
window warning record metric host 20605
session role handler schema field response value batch 57058
error level interval update user config user handler batch index server rollback queue query 43613
rollback channel field role retry field update schema debug 62885
commit user metric socket module gauge config stream socket record 51774
module cache interval value retry role role access record debug audit 64311
schema index buffer schema request level error status table 12877
access debug channel retry service token pool response server port thread audit query 78534
audit window error port 46735
pool field trace cache service pool buffer error 73458
server table buffer queue access 55394
error buffer token retry interval session request warning port 56990
request schema audit debug token error token server 77751
table request host server record schema buffer config update buffer level 45228
server status patch trace port role session stream agent 21457
counter status port error client server record debug request handler port 74839
channel pool agent update response socket module 25340
schema table audit retry socket record timeout window module user 34487
client level interval access window window interval cache error counter retry 30689
patch port update debug timeout metric level stream trace update 82031
query agent handler session status access warning field 65681
table error request interval thread metric counter handler 94538
patch batch table patch role patch commit session table retry status interval field warning 89373
user index interval server socket metric schema batch agent token 81347
role patch debug level warning interval rollback socket window 79794
counter index socket report 73888
session value status metric counter stream queue 93587
config patch counter field table channel service report metric 99363
retry module schema value index handler service module agent schema warning schema error response 42781
token audit session agent host client module handler counter buffer access 31842
pool status session role window stream port handler request pool config error server level 22136
index pool commit thread report thread response role error stream patch status interval server 32805
client session debug rollback interval pool access token 86104
host value update rollback user role gauge commit commit 56421
socket commit cache host metric index status 46771
host response cache channel socket agent counter pool debug stream trace pool agent error 87450
report pool role session trace gauge request module field value 7651
debug value channel commit metric interval batch module rollback record debug server record 48823
request schema request handler warning patch queue field host audit warning schema socket 21711
thread retry counter schema access retry token agent agent session session 8752
audit handler buffer index trace user debug pool thread retry access 49839
schema agent client table request agent table stream debug batch batch token socket 99339
handler trace counter service patch thread pool table counter agent level 85167
module server socket channel user role warning report role 14343
retry config window field module error request interval host status trace gauge index trace 2169
agent timeout status host counter access query index metric value 15480
cache update metric service channel service field audit port pool client user 60859
record agent access host field server report query 87090
agent buffer field socket schema rollback value port status handler server patch role pool 31416
report buffer batch schema channel user host port module commit audit update schema metric 3286
thread report cache port pool gauge channel queue buffer level 70105
index port interval access client commit gauge interval schema table token schema warning 90167
thread schema host window 64978
interval query window record service rollback access session batch trace error debug pool 17452
patch update socket agent host timeout status debug field counter module debug warning 25372
window session batch table queue server access status cache status pool user 79500
report agent query token stream request role gauge role index report error 97432
queue trace access report query field module patch agent cache query server batch 30838
counter buffer audit service window index channel table port table timeout port commit response 58422
request config config window window 68214
thread channel host cache server query 31751
config socket trace session module user response user 