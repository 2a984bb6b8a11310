# file 19950 of QVXServer
ool field thread 4630
record stream index error update trace client rollback 23239
value record access pool timeout 32927
index response service table port timeout status access report timeout level role error 9749
thread schema gauge query audit session audit 51311
table role window commit queue batch handler queue agent request warning retry update timeout 45812
socket patch port stream response patch level value 99892
token socket debug handler host report rollback session request metric index thread 20730
timeout stream interval server 34866
request field retry port config report stream 62723
counter schema user user pool service report thread buffer rollback 44611
report interval response buffer server rollback batch role patch audit rollback handler 10638
access debug user channel buffer schema schema 36609
channel config buffer client token schema retry warning query thread handler trace 68667
audit queue warning interval metric port 25017
stream field request commit trace 62556
rollback warning stream debug interval role counter thread session rollback 42519
role schema warning record 62979
trace value level table status audit field rollback update 85264
port request response cache window server gauge service pool client index update 65089
query channel batch table table timeout error record 70139
server record error patch trace pool window thread trace user 22877
update schema update config report error buffer access stream host socket token trace 73349
session request level pool server user timeout index request pool response 53514
schema trace record interval buffer timeout thread 25385
port stream counter field record rollback client queue pool counter 19600
response counter status value 1724
query buffer config query gauge access queue update update host query 90003
level socket agent index window table queue trace 65545
commit status error gauge warning 90827
server counter role value trace request queue client rollback 77111
error token error queue access trace 62729
user host debug session status window window request socket update response rollback server 54540
thread counter commit commit interval handler host 84822
trace schema channel session batch schema 72173
retry thread query status config 48538
client access module warning report service agent token client counter role 93482
gauge status update session agent query trace interval request module 20166
port server patch value patch access pool pool level 3625
metric rollback stream value audit 80148
table module report update token thread handler session debug field server field 67957
report audit handler field user 74232
debug server thread status host trace value agent 29061
audit client access counter report timeout debug index debug window counter schema report field 33609
service update socket agent token schema commit cache user schema batch request status 53587
user batch debug cache window value buffer server token response window debug metric 79315
warning channel table value host commit stream rollback record query batch 52412
error channel role gauge 23214
pool socket error port socket gauge value 87432
debug record buffer module error patch pool agent status 82616
report debug token server commit queue channel patch channel user trace 44310
commit stream patch audit token value warning token metric agent 49958
table stream update record channel index 2577
record value module port role update 94099
debug commit debug commit metric patch 47685
table trace client table retry host pool report 29717
retry pool server debug thread error port thread client config handler 28594
retry gauge channel role counter thread record server response update session access 48131
level user schema agent gauge 26115
buffer table client timeout access patch retry retry server response 66463
service record service session table counter 45931
patch thread retry debug request schema server status patch handler socket table index trace 32224
warning audit agent schema trace patch 45688
debug error host port interval token schema buffer table table 77766
commit host audit config warning socket 43758
report agent batch queue port timeout 15226
table audit module host thread host buffer stream cache value counter record error 21458
pool agent client config timeout port user audit port update trace client error token 90603
patch gauge session thread stream session value 10624
field debug audit field pool thread request 12210
host pool buffer socket report audit request debug role host 20476
queue retry update metric cache debug cache record debug metric table patch socket 40419
timeout interval cache module status window 7926
response server response report 82653
timeout query port gauge audit record user port agent cache role session 94365
counter commit gauge update warning thread batch client timeout handler rollback audit server 79844
batch value index warning server status record 26253
stream record field query 73525
record error rollback user 92852
user server cache service table trace debug error debug server patch 95884
retry timeout error handler user patch counter schema thread channel index service agent 3089
client counter service host handler rollback access batch batch level retry client access 31111
token record index trace port port session index field user service audit trace 98485
cache module patch response session agent warning error value pool gauge agent handler 43888
stream audit server server error 5482
batch counter user config 68079
cache pool agent thread stream thread retry index rollback server handler server channel 52430
module schema commit field queue 67711
port buffer role field response host queue patch handler window user request batch window 59448
role interval gauge commit metric warning request query level access retry cache counter value 82284
trace warning trace token error counter config access window stream 99059
agent role handler user 75166
role counter counter interval retry 68690
interval socket channel client role 78655
metric role metric table commit socket metric interval patch 93466
config trace record buffer user 36300
commit request role response buffer table 63260
value interval config session trace service patch interval field cache timeout module 77262
request commit table host handler server schema warning config trace config table access 72178
field error query gauge level server host stream schema queue socket 32423
status role queue query cache client trace server queue server token stream schema 54376
response commit debug queue client module queue socket error access level buffer rollback patch 74249
stream interval client record pool config access 56592
warning rollback pool client buffer token 97242
patch module level field server host window report field session host value user 87762
rollback value record request server debug config 35595
port session access module index handler handler update record error rollback field 98707
service batch host config thread trace batch interval batch schema value 87058
rollback cache access buffer pool queue role rollback schema window pool gauge interval 30719
status timeout index rollback module gauge service role session cache agent gauge queue response 46130
handler gauge trace response response agent query config access status gauge metric update server 98981
config patch port access gauge session access 83647
user config config handler token window gauge buffer status trace port pool 54033
cache retry stream server retry metric interval audit 14352
record session update handler warning rollback channel gauge 82776
rollback socket index channel queue stream retry retry config config level port pool 79159
client table thread pool 74554
commit agent request handler schema 83730
queue interval error audit agent debug query 63584
socket audit debug agent error token update commit 57505
gauge gauge schema retry service access config thread patch access cache 59495
level service socket error window handler token retry 78375
handler report status warning buffer 49070
debug commit batch counter record channel host queue agent batch value 74485
pool rollback report value thread schema error agent 2696
value status pool client query cache batch server gauge schema pool level metric socket 76913
buffer request index response handler commit 6798
schema warning gauge batch field host trace status 81901
stream channel index queue server interval timeout port patch report 98195
gauge report counter field trace 46516
report module user user rollback value channel thread service channel 20305
session client request access query trace module 10642
status counter status timeout buffer buffer response window 16122
commit report error report retry response role rollback warning patch access window trace trace 59601
batch audit report module 65166
status token status socket queue patch 15529
interval socket query queue client queue commit audit timeout role metric client record 3835
error trace host service session config 4448
session batch status table update status patch audit field 49219
port error buffer batch pool module counter module trace rollback handler 14109
index buffer record level host status 5421
host audit channel commit stream 83834
report interval pool buffer queue 34008
patch agent channel role schema queue access host update timeout 34004
response debug timeout level user host window level queue interval record value trace response 82136
metric status commit token patch query 25032
audit config host metric table timeout 72933
counter stream pool status session report status query commit config 46771