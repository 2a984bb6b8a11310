# file 14849 of ZPHServer
ut queue window user status service trace interval buffer 75253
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
cache table retry table user serve