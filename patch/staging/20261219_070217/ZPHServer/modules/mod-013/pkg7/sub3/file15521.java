# file 15521 of ZPHServer
agent report session value warning server access record access stream counter 64846
socket user token client timeout rollback config 80119
schema batch status warning retry user token client 54094
role timeout response record level host index trace trace patch audit 23176
port service pool level role service window service status agent 64352
token access pool debug access rollback stream port socket thread 20396
batch query retry warning client status 54305
report table table cache 14471
warning retry stream audit value rollback status buffer queue patch 15393
gauge retry host host warning role status rollback stream counter 17915
debug interval audit update patch agent window trace request queue debug session 88521
server stream host debug warning handler session window status user socket interval table patch 57189
window thread client update channel request interval level warning record field metric field service 49454
interval window cache server 87658
stream client token timeout counter retry rollback debug port record debug 40563
socket level warning update index port role update rollback retry metric batch port rollback 59590
level trace client warning index channel commit retry pool response 66507
queue pool update schema schema interval 6441
retry query gauge port 69611
server level status cache service pool patch gauge client rollback 24423
handler agent index table 77175
cache audit index table handler value interval 48403
warning channel socket metric batch access socket client thread request 89655
pool update host metric port service 48391
record socket table rollback schema service commit 26238
gauge stream user report error metric stream counter 13331
record debug agent stream 36124
rollback user host channel 23565
stream metric thread module socket counter buffer index debug service host debug index 72736
batch host cache rollback 60963
gauge window token role handler 30165
token index update status session gauge 7665
interval interval patch client thread report trace session service stream 34811
gauge service patch cache server buffer status trace timeout handler service 52827
agent rollback warning record metric 32032
record interval status value role status retry field 25707
access retry field module patch counter 92546
access interval access thread agent commit agent error interval metric 76756
agent thread pool interval config debug token server warning field 87006
batch buffer request audit service update window host cache module warning 16921
module thread thread stream table 20799
buffer socket debug metric host response query level window config status level table interval 38004
trace patch warning handler schema request buffer host 3998
config commit field window socket queue audit window record trace index 19762
audit trace warning thread handler stream 17418
stream level batch rollback rollback warning access user request host error error 95197
config record response audit interval thread user request agent report server queue 72811
level config queue request query retry buffer debug retry 6089
user role trace module token 9562
error debug batch metric table 97527
user agent metric trace warning 41434
debug warning debug buffer counter 70221
service channel status session warning timeout 48755
server table port table 10897
response request audit client batch status request batch 16996
commit index user module value queue host index response 89516
debug gauge batch session debug gauge batch interval report value handler 13103
level request service table client response warning table access service rollback response record 34065
metric error token window host buffer schema retry pool gauge 47740
pool handler debug config cache session audit host config stream commit 52474
config client schema retry 46203
agent thread host report config record host 92145
stream error schema user server token status commit module 75905
error update value field index socket 38773
counter response metric commit rollback 72950
cache cache error field retry level 99577
gauge server service timeout value 67506
port trace gauge table thread counter value request service retry handler 20409
audit value queue thread port interval gauge update batch gauge buffer field batch 59211
window server interval audit host commit retry session client audit gauge server config 31452
retry config session port record channel retry port thread service error 16787
access request record role service 38811
queue status table update pool error cache user token 93393
gauge interval user interval query config counter server audit 76314
retry patch batch status debug host port 3523
access audit port access update server 79663
commit handler index table user 35556
port config session client request 58080
level buffer counter handler 10490
value debug batch channel window patch index field 57163
patch counter access error server host 16975
interval handler thread warning 28886
record value session timeout error query index response field token audit 3600
batch timeout error request interval 37069
session update buffer thread config query field cache update trace 93042
batch value pool level server module role thread debug thread record schema 57422
update metric pool record schema commit 95140
cache error server gauge patch warning port handler query request warning 64276
retry channel interval thread 46070
commit session rollback host thread level access service value service 15537
token port field value session trace status session rollback server role service 23052
config field commit 