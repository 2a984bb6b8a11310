# file 7485 of QVXServer
e queue debug 24427
metric index debug thread value warning 18030
response request host session access service session level metric debug query 81589
record schema cache patch agent agent update warning interval status buffer 95053
schema module server query field level stream host commit config pool index 65712
metric pool stream config gauge trace stream debug commit queue pool record 87285
service port report report update port 27116
client warning access buffer thread window module schema handler debug warning client config client 17535
response client response token audit query level server level value update 71255
trace handler server trace value index schema timeout 82609
stream buffer pool port debug agent trace 61272
counter interval request metric host counter 56672
request access server queue warning batch counter config query 7022
server session token queue queue session server retry handler batch stream queue user trace 49930
access gauge index server client commit field agent index module metric 15353
table debug client update module handler client response token access response handler 912
thread socket audit host config gauge rollback token update batch level 63330
access server level metric field batch error host server buffer query service cache agent 35708
warning query channel audit gauge handler response module pool index counter query 12290
token window user value counter 75245
server warning buffer gauge error 11405
pool debug session role 32543
timeout client host report request handler role 32557
gauge request config commit audit warning warning error agent 34690
table interval field host socket update 56608
client thread query user status server module gauge metric 5424
service metric request update interval table 41143
error update update update status window request trace buffer warning pool query request buffer 72799
debug batch window patch buffer 13258
module client batch request 30609
level gauge trace trace config pool response interval request warning metric 98982
metric trace port status value service report value 39430
cache config host schema 50420
report retry audit token debug role 78621
response server update pool retry channel server patch stream audit error user 52940
role config error channel client query server socket retry port timeout host warning 42409
level buffer report pool cache session record config config role client status rollback 87702
client response config field token 46882
batch value field server report update request patch 13527
server value port token client channel request warning response window request 24277
error token record query status server queue session stream 82997
status host audit rollback audit counter role batch token batch window 97405
counter trace timeout cache config patch session retry port host 37573
socket config window schema 7184
debug response module retry warning table service module module update handler 91281
level error metric status cache debug index batch debug 90316
thread port retry rollback service 3593
stream role update request debug agent port report client index access module stream 22687
patch stream response agent record pool level gauge interval schema 34838
audit batch socket window server module trace query timeout 17822
update trace role report index schema role agent interval role 87400
role stream warning error field 23950
report field patch module metric cache user 31734
field query cache timeout query status audit buffer pool timeout interval client 39910
agent config response queue batch 94602
handler field debug record window agent thread module port commit window interval query audit 95807
schema user session gauge 51103
schema patch interval pool error value queue agent cache 45246
counter level channel batch value gauge cache index update gauge host config role 56712
session query patch report server report 7961
retry handler host commit 43724
table buffer access interval role port cache warning value interval level 30318
schema role session patch buffer retry timeout access update gauge module gauge config 53328
batch query field value value thread window level 52483
warning client timeout counter commit error pool config server commit 30351
gauge port query cache response 76883
agent queue agent host cache buffer error session pool record host warning debug 29146
warning buffer debug batch 42656
user retry session stream index error server commit record batch 52924
port module audit audit token interval buffer 73115
value patch buffer queue schema server access response metric 17807
handler gauge batch level service gauge retry warning socket trace index warning 72623
status schema trace window field warning status field report agent 35979
audit port table stream 45548
port thread stream socket metric request pool interval status session debug audit 75459
record module user metric access counter debug 92387
warning metric buffer buffer buffer 79967
access report service schema level user interval level handler stream metric server gauge 86221
value pool role session channel server cache commit 94037
response role retry warning handler gauge session report stream cache index rollback buffer thread 69858
module level error config patch token server value audit schema rollback service module 17037
module field thread server timeout request gauge 28718
buffer index config config counter metric 14859
gauge role role counter audit retry session status role retry 60561
channel audit pool thread response server record service buffer thread record status metric 80939
error channel commit retry timeout agent access debug counter 85573
stream server batch interval trace token commit rollback pool commit field pool interval field 48712
service user config server cache gauge pool 61280
trace queue query port report module rollback audit metric request report 50178
batch record trace record client index interval client trace window field 90127
server buffer retry thread level update 21504
error agent channel rollback timeout user 97378
commit token request metric trace rollback response handler response metric 814
patch window session channel thread metric table client thread 27579
session interval buffer table rollback role client pool table role batch counter service commit 22617
port config stream host 18081
session rollback metric report pool module report cache warning port socket 46192
stream debug status port audit user index server status cache host record window trace 35989
field interval metric error audit pool audit 28544
patch batch status debug stream 55862
update buffer queue trace 78989
session queue module update rollback 17914
value thread config table rollback 19434
window agent handler metric batch queue record retry timeout channel token value channel 42285
client retry service buffer agent patch access handler access stream gauge 82506
thread session patch agent commit commit schema server channel counter value 34519
response host token patch value role report gauge level handler 24428
schema port record channel 92887
report interval module channel record query module table error rollback server cache port batch 81797
stream socket batch audit record metric agent host client response token 48893
trace session server rollback channel access buffer timeout trace handler channel table timeout commit 22870
socket value handler report 98684
access queue metric query window trace schema session 4099
buffer socket host patch queue 40408
field value response timeout record field channel 53252
interval port host schema 74507
token agent level handler config 23696
agent role cache handler service window port timeout schema 53586
response module window status port rollback request access 97337
cache counter client host agent request 1555
module trace counter rollback server host debug cache 17353
interval query role audit table gauge retry channel service 86272
report record response debug queue counter metric response session service 20312
user server record gauge retry audit error 16462
user report cache access patch 77210
record patch schema status query 48604
response status client response window 5333
session query schema update record level response request 13455
host access request access counter trace socket commit window channel update warning pool 49861
port patch query user schema status queue trace handler patch update 49538
client session debug service service token agent commit channel schema token buffer counter 91898
host value patch update host level report interval counter status metric index server 1966
window session channel channel schema field host access client thread update field stream access 42392
user cache table metric index port 91474
port service request handler user channel 61649
buffer rollback request session timeout module pool value error stream index access 9916
metric server buffer rollback user response channel session session 34156
schema buffer field queue field handler 48069
agent response user warning thread handler service metric config host handler 59884
user timeout host value batch host field 37087
channel module client host query 96901
value pool warning interval 78449
commit