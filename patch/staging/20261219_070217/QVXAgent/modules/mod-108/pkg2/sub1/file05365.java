# file 5365 of QVXAgent
ient stream gauge 85048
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
a