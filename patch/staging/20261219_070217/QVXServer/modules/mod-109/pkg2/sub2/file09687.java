# file 9687 of QVXServer
h thread service token pool buffer interval port cache schema batch stream 93045
gauge response cache field report pool channel error session debug update query token 90161
stream status retry warning 64912
response server cache update buffer interval user warning gauge schema queue 10040
request record schema schema 89519
queue batch cache cache counter 90494
queue request config user counter access schema rollback error config report retry buffer error 61953
stream thread module window 58487
retry user warning query schema host config request socket client level retry 95919
request cache batch pool 52700
rollback server buffer user report module schema session buffer 82545
trace config field token 3213
level buffer commit access channel schema patch port record patch report stream 18335
index debug patch session response 70199
module value request channel request service server host gauge record counter 87401
value table socket user 95005
rollback timeout value value status 1956
stream patch host report warning schema field field stream 20627
batch session table service status config 8868
user level access trace table channel gauge agent interval field request 99063
server session user retry update stream update stream 66459
query timeout gauge response retry port buffer error status 32300
schema response thread socket agent 48379
error commit role handler trace access module session error counter queue retry 92623
handler channel agent module debug response schema timeout handler commit status config 13104
role batch agent trace role report table 48775
patch service port audit window config user counter gauge access 9241
retry buffer batch rollback schema error field handler 84808
queue update status access timeout rollback patch response user user pool port 45382
session commit warning error 58964
server record index user port table commit token role response socket 59851
thread patch audit counter table interval socket table counter 77992
record table table debug session user port 56850
cache client debug retry report report 42650
batch retry cache metric buffer pool retry commit channel query service pool metric record 57855
channel token status stream schema role field config record interval audit 28895
host timeout status handler status request pool 12112
record level timeout stream pool warning 49628
debug audit error schema window 52145
module index user config thread handler 58678
role pool token server window batch socket service access timeout agent value stream 72307
response stream warning commit handler field debug response cache service update token error index 38984
channel role window batch access audit rollback 74111
agent metric pool access 48215
commit socket request table token user session module index access server level 44683
commit agent token metric access status agent channel record report token socket port request 25682
query patch config thread thread level trace 24357
timeout role handler gauge handler metric pool rollback retry field metric update retry config 63777
table module table table 72249
counter interval audit record server query 98066
query role rollback request user status 73761
role client channel index 70307
record token update service rollback access query audit request access agent table 39451
patch index server report response request report session queue port request counter 71843
role error channel report module audit level server client index status 37427
patch token audit warning value retry retry query 91574
batch queue cache handler 49259
handler pool agent timeout module trace metric gauge socket interval response module 47439
counter table server port role error buffer buffer patch module timeout user metric table 28342
status config error access access counter module cache stream handler 37739
retry error service socket interval buffer trace status gauge client patch timeout 81068
client field handler retry 15893
module agent metric request 23913
rollback response session host pool agent trace schema metric queue index warning buffer 20450
error level stream retry commit query token module trace 87054
gauge record index table pool client pool service 98879
response interval audit batch port buffer 12325
counter batch service index query response thread window index service agent user 37445
counter module table channel rollback rollback value 26011
window index update query module retry 90999
role error level module update buffer stream service client table role counter 92751
index query role counter role queue buffer value thread status status warning value 41228
client table field level 90642
table config report access client request response index batch buffer request warning trace 15605
cache user buffer retry 13976
session cache handler access rollback module audit debug 41470
status cache debug index value counter 44750
retry error metric role warning rollback server 46152
request schema channel error metric session 16201
audit field audit server session session warning field 36660
report agent metric host access 20544
retry commit module module service debug rollback role user table session 17141
client module trace module query session audit user report debug client query record schema 17618
channel debug port report role report cache stream service access timeout 24162
stream channel channel update interval queue host 23593
stream counter patch service error patch config token module patch 34198
audit retry counter audit level schema counter patch commit commit index 87761
table record trace pool soc