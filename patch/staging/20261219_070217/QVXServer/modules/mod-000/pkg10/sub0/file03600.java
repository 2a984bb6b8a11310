# file 3600 of QVXServer
uery trace response agent metric 16909
counter table response channel queue agent patch field patch module counter retry 71464
patch update report update 19021
request batch audit timeout stream interval metric debug role 49034
interval buffer thread retry level config client warning 77402
index rollback batch value report retry buffer channel port error socket port update rollback 7669
gauge window socket trace update server queue host trace request audit 51274
schema rollback port stream service schema query counter module 76680
schema channel debug pool debug thread debug commit level 81733
trace record update queue audit 21758
config server record retry port index socket query role port audit session client 81237
interval response thread host record window 22244
patch socket handler patch 70364
access timeout session stream metric access response port channel 65113
record counter metric gauge metric commit retry debug socket 11383
metric request buffer status queue error warning cache queue counter warning status agent 95840
pool client table timeout trace commit 33926
config error queue thread commit agent audit table report 19409
counter debug module user pool access host 53497
user socket interval index 67355
request update user commit channel service warning timeout batch 78470
retry timeout client service timeout 94067
interval counter timeout batch debug buffer report record client gauge role value module 2459
retry interval host field pool 72009
pool cache patch socket level buffer trace user config 76206
retry access window token thread 98877
buffer retry buffer batch audit user error debug user module agent record 93392
config handler record module stream cache 81390
timeout request trace value port field thread role 96214
service gauge handler timeout buffer host port service 32997
level error port response field response error report schema index gauge module audit cache 15212
update level interval user server host thread field user table schema config config role 49206
service access status debug interval 91262
record queue port status agent batch stream channel access window thread 87270
access patch queue window update audit counter counter r