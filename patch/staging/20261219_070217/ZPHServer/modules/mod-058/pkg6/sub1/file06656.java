# file 6656 of ZPHServer
ble 92507
cache access level pool commit warning config access agent field 5084
server query pool client warning socket rollback token agent error counter 97694
queue metric debug host batch error counter 43424
level token report update index role agent 82793
agent field agent value cache trace session agent query error buffer 20139
thread pool batch record response 75461
table module interval rollback queue pool value host error 36283
gauge window audit field token record schema trace queue 9819
queue level user level server handler error audit pool schema response 88644
table counter pool trace schema audit request request 35120
config index pool window buffer interval response pool thread audit 62789
server patch access host handler index module role request status host 42276
index socket level trace response timeout token queue session 49417
table warning warning client window patch access stream handler counter schema debug server 19582
channel batch agent update query debug counter field window value thread 89748
interval table field buffer index field module channel cache handler 90100
cache value interval field rollback table queue 23577
counter status schema gauge error table timeout client trace retry 30620
request session debug module config pool response field 64508
audit queue module field 11062
cache socket session schema window status response pool role 21923
commit interval batch port metric agent value token client access rollback 13540
pool stream interval queue window agent record commit 9700
stream buffer buffer request level queue field user index 78556
response query trace query value 13677
commit schema schema query socket channel thread debug thread 18481
port window server response gauge cache channel 45055
access config thread commit counter warning commit request 18472
token gauge session value response commit access service record audit status request schema timeout 68657
handler queue debug audit thread request window report host client host 51804
update agent gauge update record table update handler 60461
interval metric stream level handler role client query query metric batch report token 63829
agent rollback timeout audit module 85982
patch patch level index audit thread host field queue 37142
server queue thread token query access socket query channel 77885
commit token agent stream buffer stream service field window rollback warning 28572
table level field retry cache trace response stream request schema warning service agent 28201
table interval update debug gauge 58810
audit level value config service 47892
counter config report host session schema session 35063
handler query status update server token batch 95055
channel port channel trace record user value patch 45085
table client error token pool field interval index retry response batch 85242
module request buffer role socket window table pool report 50425
retry buffer table token client interval host queue window 20909
trace gauge server port host pool host request handler 6542
batch host host report socket stream value agent index timeout 49684
window error host config handler 34100
timeout response interval window report metric gauge value 75806
config handler commit debug server pool service commit table counter buffer 15005
agent status agent rollback metric request value 39946
metric agent record debug request cache client error error token interval cache update agent 73882
pool cache interval gauge port level table 6304
gauge trace trace access port error retry thread server patch queue retry record response 30685
server handler stream channel update timeout 65338
stream request commit counter schema status report error 87035
record session window table stream socket channel server pool report pool 13117
stream update batch counter cache token metric request session 58702
host commit cache status update handler response audit socket window 88057
request token user service handler index session service 29351
access user response audit response index token session error 80593
debug channel retry commit batch 48835
trace response retry client error config buffer socket metric table audit module 70357
thread queue trace counter timeout schema report client service handler client retry 21738
batch pool status thread thread client update response level record pool stream record report 89098
audit cache host queue 54841
channel cache handler port port status value agent warning stream cache config 71522
host counter server record user 24975
debug buffer level commit channel rollback stream error channel 61282
response token value report report module stream response metric index user q