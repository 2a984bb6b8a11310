# file 2259 of QVXServer
ble 19935
queue field host thread request status error role token status channel query response 83045
level batch metric retry thread pool 62357
role thread agent field trace request rollback retry audit 24992
batch host port value warning queue window user service host debug socket 42922
query handler timeout record rollback timeout 97242
table pool batch value socket cache gauge handler error field 35707
session stream query field interval table queue audit queue audit 530
query schema trace module 85979
queue client status service thread config server patch commit index stream response value 74650
metric port report error session update config trace module handler counter 31671
pool rollback port service 49792
module pool interval level thread user service metric client client query trace batch error 41578
debug record stream queue metric error cache pool 72929
field stream token value pool pool server 61382
table counter stream config server record channel user response port channel 12603
error metric trace socket warning rollback gauge index cache gauge 20577
retry access stream user agent window window retry debug pool warning stream query trace 28701
handler table host record retry port level rollback queue record window queue counter access 68221
cache interval service client level queue host config 22007
debug channel trace audit level 49686
module server server token counter response index service host query response warning buffer handler 33345
schema counter level error update gauge query schema counter field thread status interval 16251
buffer status user channel table error record access 90982
level thread thread channel window 53032
buffer role update request buffer buffer level agent patch port update role record level 2728
commit socket metric metric user schema user batch 47977
schema pool debug schema index module request 28756
pool module thread report metric debug channel module index 1023
report agent metric schema index handler interval commit port retry access 93667
report config update agent thread retry report thread 87626
schema metric socket field handler queue server gauge counter table client stream gauge 85048
warning table gauge queue window agent handler role patch session 1803
report response response stream interval stream timeout rollback debug gauge retry access audit 88660
timeout queue commit config retry schema 8008
role record interval index agent 79013
interval warning debug update level handler 58138
batch warning handler record request queue index warning thread debug 96126
channel field index user request interval commit patch batch role index user config 28889
role host thread host role schema record window retry role warning 11848
stream interval buffer role thread host metric report 99858
gauge rollback agent service thread handler trace metric 30240
error update pool channel record 81296
cache access host query value level config config 6506
request server patch buffer level trace index schema audit 27542
status patch report trace update table host 33102
handler counter client gauge service table retry retry status record 75946
response stream role level trace interval 54766
response update metric index module role server error interval value module 20819
metric cache level service user value 66564
patch report stream query cache field gauge patch service 78584
handler counter buffer session counter port field 13366
warning commit field gauge counter stream user field server user pool request agent stream 7742
schema queue stream thread port stream warning timeout server stream value pool window host 25943
host gauge socket gauge rollback record 29848
counter host metric service role module server host level response level 29646
level value patch query metric pool 53629
request field index socket query record handler value 26317
level counter server buffer audit update agent access pool index access 37296
pool access config retry field commit retry module interval socket report index gauge token 35841
channel pool value service response error warning value channel report field error port buffer 81543
host host index level handler handler user agent record 51832
access metric level queue gauge debug timeout 6780
host rollback port thread 87377
interval batch response audit field counter module channel retry field metric 84586
update client index agent agent config session error interval stream 19984
config channel report debug field user 66904
pool metric window warning service field window schema thread value 71888
index request query error channel server index host server counter metric trace table 36265
host status warning batch schema host audit trace client 38658
value client timeout table channel token 71612
trace role index value thread response 32971
batch metric cache timeout service schema schema report interval status server response socket update 14500
debug service token thread role stream status status retry timeout access interval 78349
gauge host window metric 62836
error level debug commit counter record token field client 9776
warning level record thread 66004
queue server queue service server port retry client role channel trace timeout queue 71853
queue patch batch config service metric gauge session batch error thread 76270
timeout gauge config request 63191
commit warning host patch host queue error query socket 82822
socket channel field debug retry schema 28876
buffer socket module report access warning report error index schema agent 33702
handler error table record thread status role stream retry interval session response host schema 83424
interval query host user thread module window table schema update interval access token 9612
value debug index role