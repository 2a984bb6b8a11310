# file 19486 of QVXAgent
er trace handler metric role buffer 28890
stream server agent role status schema status table service value 14803
window stream token error session config 51735
metric stream channel channel server error 25680
update response window handler debug session queue token 25356
thread user access access metric patch 15703
record request response config commit agent audit user request server trace error host 6167
index table role patch 16601
level commit cache channel pool record schema error 91122
debug batch level interval 9500
counter module session metric counter 96388
role batch rollback stream token cache gauge buffer 15179
interval debug commit index buffer server counter index response handler interval audit 91117
timeout batch channel index socket channel thread cache patch metric 68276
pool stream window metric value field value 34368
schema table agent cache debug batch level trace schema pool 66859
error thread timeout retry queue error 99529
response channel server index config schema handler rollback 30072
pool counter client query debug batch 14303
error index host config service error host service 92951
update field table thread thread user 40864
value handler record metric gauge pool rollback patch query 6104
interval batch response service level 22679
host queue window socket debug report table port query interval 21510
role trace interval thread 31946
cache value pool index table audit error value schema status 66944
pool role counter window error error port channel queue query 35929
access user token channel access record 18303
channel thread buffer config 37021
report access cache record pool 73196
service index socket trace 78910
client interval rollback response trace status warning access user host error interval 94132
rollback record batch user window module update query stream role thread session response 42982
user channel gauge service server socket role role rollback 12923
queue rollback counter config queue timeout 83270
handler queue token gauge debug thread table queue 61626
value patch user session user window timeout field host access queue 56855
retry audit update response service field session thread config session host audit debug 98888
client thread module value error interval patch rollback 51593
client rollback socket user gauge 80801
rollback update queue stream agent buffer user cache queue port report 8868
value stream access service value 94004
port channel update window window interval table 13453
timeout queue window user status service trace interval buffer 75253
channel warning cache commit thread index warning field table trace counter buffer retry 44197
rollback patch record level 65388
pool window service buffer schema pool pool update gauge window field cache 84325
response stream batch socket thread host counter request rollback rollback client metric socket 22590
level query patch field host batch handler agent server buffer access query request 14151
user table report buffer session 9212
cache request handler index 60798
server buffer schema record thread patch user batch timeout service batch role timeout session 70281
request trace buffer interval rollback window debug gauge retry 89012
role status request trace session error gauge table 63307
audit buffer agent query gauge commit status buffer 97446
response table port token patch 17326
error index error config index service metric pool role audit metric query thread warning 37313
handler record handler host window 77047
patch field timeout table user port server handler agent queue session query token table 79877
status metric module index query pool error handler update table patch thread response port 23634
table retry queue port schema audit trace error record 65885
token access retry index schema metric token cache role pool cache table handler 47562
value queue pool value commit queue rollback metric status stream value client cache query 56867
config metric cache user status status 9354
token token level queue agent 3582
config level patch client schema commit cache table config update gauge 10635
user index level module host cache audit buffer status service value agent server counter 57412
update pool buffer session 85171
patch field server batch server 73685
host counter warning channel field socket client 43314
queue patch agent level 43106
port handler rollback service handler 89526
role warning trace client agent module config warning batch error 73221
error schema value level 62202
interval request table stream user debug queue level response 7068
token table gauge schema index 90230
schema counter timeout server service index level request 54521
retry error retry update field 37416
gauge timeout metric session token field 54435
audit timeout index user service report record pool counter buffer token report 63481
role status server interval user stream table status 70827
stream server metric role stream rollback access 41195
session user server interval service report request report 83132
request host response record agent batch stream session token audit retry retry config 75059
batch stream response update 30458
cache session gauge role retry cache host error debug role port 72149
timeout report server buffer request error trace token status user client 70910
commit token server config channel warning server window thread metric buffer schema interval 18229
value window value schema debug queue query service trace commit 33656
queue access level handler module index schema module host user host pool role module 7659
counter host index report socket warning batch access commit record access port cache role 13642
pool access error stream trace status status debug record 71820
interval queue report batch warning host trace role index host stream cache user role 26057
role report counter commit 68099
role update batch module access query thread config status error agent port 81932
record schema thread handler debug report level debug window response 52001
port server batch request queue queue host pool level 54052
cache table retry table user server response audit gauge agent server level record field 70706
thread config host access buffer retry patch patch channel counter field 45469
thread value status service pool role field port service config access server 82273
queue interval debug commit value trace metric error table value status 71693
module config query client pool role client schema 64694
index pool batch patch 22317
stream record commit socket 32138
stream warning table cache service warning field pool audit 87423
server config counter field value socket handler 82853
level buffer interval service token channel status socket rollback commit timeout 66444
schema report query buffer stream debug session status response 72495
service patch counter table status record 28065
port config report service handler role channel buffer socket report update token 89391
trace rollback handler table access update trace role 9804
window commit metric record interval buffer service user response token trace update 17264
audit level audit cache 38380
timeout retry status value agent pool status cache retry 44906
batch commit server schema counter server server retry query channel server error access 5641
stream host metric index client status trace module debug trace agent trace interval timeout 60490
warning table value handler config port socket port commit host request module role 44908
update service access cache record service schema config thread stream gauge 51928
counter token gauge response gauge 28486
queue channel cache role rollback user 89247
index error batch buffer batch audit value user role index queue report 7216
table token config schema role port update 51835
token timeout buffer value table value port update trace user client update counter service 83611
timeout agent rollback error gauge token 3122
field schema record counter schema socket pool index thread schema 15128
session response warning table server query 94528
metric thread thread update retry metric report role value user batch token 65416
batch token request status commit stream record batch table metric 60815
index session queue counter host 89112
config session channel handler cache channel response level counter batch counter 8873
pool audit patch access query client rollback commit request agent 51595
index config debug config token 61710
role report level query access 42775
gauge counter request agent metric record timeout socket response user 6155
thread level token socket token index gauge client 31545
service session module session channel value timeout query value host table commit 85112
index service trace retry debug counter error record config level 71666
session status role buffer user interval error metric patch warning warning 60774
index config record update token metric request s