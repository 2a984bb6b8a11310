# file 14603 of ZPHServer
cess record session module query request error thread commit 88190
timeout client timeout metric metric patch 18273
server access index client trace handler interval stream server field update record rollback 32113
table session host metric cache level value thread gauge pool agent counter 58940
trace access debug window handler config counter client metric thread 65389
audit request status config 54577
response service agent session batch table rollback patch level schema server token gauge query 60089
level session query port server window service update retry commit 21378
window channel client status query window update port token session 24239
port handler handler timeout handler response rollback cache debug counter error field pool port 80090
audit interval cache timeout table interval level handler host stream update trace 47708
socket port gauge audit session index pool metric host handler 81996
interval batch error request role rollback stream 50924
level counter server status 33232
error schema interval field index schema port pool index interval config handler handler 89636
warning port pool access commit handler 17757
host socket field audit error value 69411
response commit stream table 48714
field debug request session service batch debug commit stream interval channel session channel index 38024
level channel pool cache debug table field metric level commit status channel 41236
schema metric schema thread access 9078
agent record warning channel handler trace request update role port server 39268
host retry report module handler error interval schema agent rollback 80896
agent trace counter stream report client status 5664
response access schema audit batch 76980
update session stream update pool retry audit index 91181
update counter counter token pool gauge response audit 9933
pool timeout config batch batch status access query record debug session 360
cache metric module window level interval thread audit metric 70933
token warning service gauge cache table metric role report token config 15558
interval token gauge level table thread value 19828
level user role response field response 81276
timeout window value request status interval level rollback 80112
service query table level gauge response access rollback 38999
commit commit update retry request 65954
cache query host thread window metric retry user schema 3646
user commit response config record 92551
channel commit audit rollback stream batch retry window counter server pool role 42577
commit error stream user report update config host update token 76494
level window config level report record timeout query schema batch service status channel request 92868
cache interval service role host request stream window record trace debug 55289
client audit request cache schema user query gauge access handler session 61092
window rollback schema timeout index status 13742
thread value rollback thread token error trace commit channel status schema counter 28516
query audit rollback server thread level agent stream thread warning config port 82594
host host user commit batch patch client field warning field module cache channel 37126
request handler socket counter service 82935
user config gauge patch trace token level status commit service 585
request error access module retry cache error batch cache trace 40850
patch user trace interval index warning patch metric 11536
handler port service field patch config stream config server cache commit report agent 43018
pool role queue thread error value gauge schema report debug user 26160
request port pool counter session stream cache retry host host session schema 97193
interval interval error record batch query thread record server config 35867
schema config token index query warning request pool field metric metric error metric access 45863
index status commit response config patch cache metric pool agent buffer metric interval 65586
service rollback server port 14140
field retry trace update index table gauge metric field status record cache 1598
warning commit field trace session 56120
rollback index timeout timeout 13469
client response token counter user 70136
cache interval counter response timeout field field status session role field agent index 43668
trace server patch timeout buffer update record commit patch queue server port socket 65312
rollback field query port query interval role 60797
update module warning window config access 49625
field stream interval interval report pool level rollback role batch stream level 5150
service table session commit access 7084
port server counter stream pool value 8124
session commit cache update schema value cache thread queue 32684
gauge server batch report 38208
stream socket schema patch index counter socket agent client channel 44758
socket channel audit counter index error warning queue value token 90389
window session debug host agent audit rollback warning host patch socket buffer 1460
query server channel retry status field metric interval client schema request 48380
index queue gauge index port 88607
record record level role access level buffer 44896
response buffer token commit 73091
rollback channel host service warning 5975
port update channel module access patch schema server thread level access 42407
user status session table batch field metric host interval host level queue agent token 61589
index handler session index report service timeout gauge value port retry value config 76012
config batch status server gauge session session interval user 53309
channel field module update server channel audit report 61948
stream status level trace user session cache 88356
request status buffer trace handler debug field report error counter timeout session 97908
queue module service timeout queue level warning client level cache response pool level port 91669
debug queue query gauge record handler warning field thread 18921
timeout stream buffer field table session token commit field port trace schema 57872
update rollback handler debug gauge warning stream handler 79764
table window module access field channel table config record server token warning 2830
error record query patch 95599
interval rollback access schema request schema access token service gauge debug queue 55046
rollback query update request record agent 6781
update counter token cache host trace record schema report retry handler timeout gauge 11524
channel module user error interval 97311
config query batch response field batch service field interval response config handler schema 62824
update value pool error error record index metric patch config 2008
interval session host warning interval schema rollback channel handler user request 70877
audit access client socket status retry 29687
pool request agent timeout queue interval timeout interval error 95872
client gauge timeout server patch 36012
error user host interval batch 36152
audit module handler role role 77965
channel cache module metric channel debug counter 50562
handler agent trace trace query status client counter agent retry port server access socket 13762
error field retry trace gauge role error 40958
batch agent warning rollback warning error level module commit 78742
client session retry channel window error 77523
pool server level index request gauge module port record user window 47487
record table retry access config commit response config handler value warning 37654
cache user session retry commit thread cache index service 72074
client counter index status field patch channel value retry update user record 44012
user client server access batch 72587
buffer stream debug retry timeout schema host commit role port debug client agent 86526
error interval response index user debug 99014
stream interval module audit buffer request 83200
session timeout level audit cache 44336
cache metric report port port timeout cache query port user server field 532
request index token channel agent response request response metric 28939
token pool client update warning debug rollback socket stream client service debug 62802
user schema error response host thread socket rollback index service 66615
handler index batch commit value batch field report field trace debug schema 75755
role field user index commit token retry update queue trace value retry 2729
table error update stream thread port report batch socket record status 15798
retry queue retry channel response channel role port field server pool patch response 47899
level status batch server token socket service index module index 59104
client pool cache report port trace index level value patch update debug gauge pool 60974
schema buffer report pool agent timeout field pool response index response rollback 780
debug cache index stream session role server request service interval cache role audit response 57105
gauge user session rollback table agent level warning trace status table index audit 33154
record query response token timeout handler 14890
handler record socket socket level module role schema 46751
handler client access index access channel level metric status handler trace timeout 78816
queue status port request value buffer 2768
session module port audit user service session metric patch token port module window user 52756
commit trace server config query client buffer channel config response 72794
host retry update query service value debug client buffer commit 7018
request server queue batch handler audit token schema patch agent query pool socket agent 88510
index client timeout server error thread status retry schema warning patch metric retry buffer 19294
pool user pool server error audit handler batch queue server debug server 91507
index host interval token warning 51864
metric warning timeout service counter response token 18884
interval window handler host module 38983
record timeout access rollback schema 50533
cache buffer socket schema thread update status 84225
metric request queue handler stream rollback port rollback error 83263
server value client retry field gauge schema access socket metric config 21941
timeout access response timeout gauge 44773
interval record warning handler service report session patch value 66009
interval server channel schema value value server server 32531
metric counter index handler field window window trace 3444
session pool record agent response retry service response stream report 55211
counter module timeout service 99427
metric report port report retry report warning access 63277
module metric debug window audit user trace metric 63082
user metric metric counter timeout interval rollback 31342
stream trace gauge module queue 18219
user counter record buffer access module handler trace 33307
host buffer debug report field value role debug server 12665
rollback gauge stream queue session request socket socket error value token 72507
field schema channel level 64710
timeout role update table patch thread 90840
queue access query window commit error user error patch token 54652
field interval record user user 12692
gauge status service query role thread token session debug 58502
report index host session batch buffer counter 11222
warning audit response window cache interval field update rollback record error counter 40007
patch agent buffer stream 48319
level response warning port 37740
record user timeout cache 5230
role audit batch table config audit role handler debug host access 19066
queue token table level session schema buffer retry rollback record 79779
client client debug service status batch response counter channel response stream client handler 13770
value request socket warning level session 45819
queue report stream token port service error thread 6614
session handler stream query interval role channel record channel counter stream thread 53712
debug socket socket thread debug schema cache table schema port user module 43465
config schema access debug gauge request user buffer update query thread timeout cache config 17969
request warning update gauge host status buffer batch port patch pool patch service level 87555
role counter role update table request retry socket table token window channel patch 71195
table buffer report service schema audit user session server 25190
batch request access value debug response table value buffer role retry 98775
service rollback update module value 91878
trace audit patch table host queue level buffer 94777
retry interval index window error 58398
channel timeout trace schema buffer response query update 51422
buffer client update host agent cache agent port table record role pool channel rollback 97742
agent server window thread table index server timeout service channel metric 65467
update port host host request 25531
field access server pool index report 89914
socket counter retry counter metric patch status index gauge service agent user 57163
config thread retry trace user config field module buffer table interval table status response 61684
thread gauge channel channel record trace queue update table cache debug handler 41482
status access record cache port debug level port 53999
port role status commit cache batch query warning gauge cache 71143
schema buffer patch update queue host batch server metric config query schema record 29568
config index trace counter socket session metric error port service 63797
module patch config retry agent counter error level pool session queue interval 13049
retry token agent warning retry buffer trace role request agent debug port server buffer 50569
socket level queue status access field level batch module port window gauge module 68056
debug retry error access user commit user 41804
query status response service user user token error 68868
channel rollback retry channel access window status service 1755
socket metric warning module trace config metric access port warning retry 48381
buffer config access audit audit module 9839
warning stream metric role field patch schema buffer 23275
buffer thread patch field pool audit field 94109
response status patch role field response batch 3429
session gauge table gauge module request patch value level channel query 42327
host queue report channel error level buffer queue 18729
response interval metric agent trace 63745
field status index role commit token agent index commit queue channel 5312
stream port session session record retry 52399
error batch user queue timeout client metric status report socket service 82468
response record metric field server thread agent config counter table 35830
query metric pool session host config audit batch update session 17189
record user error gauge agent channel error audit server patch warning 20174
metric session server response rollback access access debug 25138
table pool client queue table patch 57930
channel user rollback host schema audit 59189
field report report field level trace trace 22544
retry error trace query patch query query trace status audit 53589
agent field window host audit port patch user 60198
interval user access commit interval 32553
patch level stream retry interval queue interval config table host schema buffer report handler 70503
record queue query rollback 90840
request debug role batch batch session field patch 8568
update config index gauge gauge access update 62871
host user level debug rollback session level value module 19728
debug session window queue response module session user token cache 33046
audit queue socket session channel 27387
client query audit patch cache audit gauge port client table user rollback value socket 14653
record port service socket role query queue access update port level cache 7351
update service batch access rollback channel token thread timeout retry 55543
port gauge table warning session 73247
token buffer stream module buffer counter interval retry commit table cache schema 65772
request token interval stream client module record server module session 89229
channel client config query gauge update handler token commit commit audit access server schema 25554
value host module patch schema rollback rollback session 60470
audit token error response module patch interval channel host batch 52608
retry field patch field interval token interval 19247
request trace queue window handler schema port error report pool schema