# file 809 of ZPHServer
atus 31054
value service debug interval response client 91047
handler port pool report response record status batch error 27521
request audit timeout pool token service handler commit client level value port commit 40528
error client token token report host port queue level user 55129
report host token audit status error report role status session handler 21208
agent request pool response service 10966
port request update role retry 48287
port debug thread audit buffer session 41959
handler commit window trace batch request index config role client batch token 24640
handler retry thread gauge query error warning host config query index update 5447
config session warning status user index agent timeout error counter interval interval buffer 39295
retry retry agent batch session 86152
rollback session socket schema client module patch response queue timeout table 60208
role handler socket cache schema config batch status 62792
patch status field response pool role field interval pool metric rollback buffer 81905
report batch pool patch 5442
commit update retry retry report socket host cache trace service request 61885
error update batch window server cache 34274
agent channel socket server retry stream trace update counter session 2138
access record service retry request debug level 43185
handler channel level record batch rollback metric 26207
queue buffer pool metric warning buffer update 67010
client cache index request table server 47294
handler cache gauge service patch socket service timeout table 99328
value service audit value record socket report token report counter field queue retry agent 99131
debug gauge port config access debug metric 83149
record status report agent 6717
trace audit thread user value batch schema role rollback trace 37662
counter session config interval gauge commit thread 3266
warning rollback update batch warning audit buffer client handler commit index 17402
rollback stream queue schema table response 53621
update field index report index gauge queue 94251
retry session record metric 72228
session server level access field queue 16270
gauge window status field timeout role patch stream timeout value counter warning status patch 44196
server buffer rollback host stream 57936
query error level user 36749
service service response batch response schema counter buffer field 19554
role server module access server server interval interval config index service client debug queue 84517
counter handler queue socket 71660
window patch agent service access window queue thread batch level error record status trace 91263
debug timeout service token port port table stream server stream batch batch user queue 53413
patch module report thread index debug handler table pool service response 77821
response response socket batch schema schema status host module queue gauge response rollback patch 6849
server error pool audit trace value stream thread rollback interval counter queue report index 64504
service token config response level trace 98403
access client commit gauge rollback cache retry error timeout socket server metric response trace 37056
socket service timeout batch stream update channel warning channel trace 57868
metric error value role thread 89433
query token record timeout cache window window access 46580
interval socket session channel query 26351
thread trace window level 52197
host patch commit table report request 53695
agent token interval schema debug pool server cache stream interval channel table 69357
audit field report index session user trace client status timeout cache trace 70165
access module schema request 76978
service table level table metric 78966
request client port user 50253
query retry rollback metric 52088
access stream warning retry request client level user patch session error 61934
commit value warning token token response token client queue interval token rollback error retry 60717
buffer client channel queue role user level counter queue gauge commit index config 21029
schema metric batch socket report metric user handler report timeout token window retry 20803
config queue rollback session stream role field patch host rollback warning buffer schema service 34280
metric buffer commit timeout agent 33584
schema debug value retry thread commit request report interval counter buffer user config 16326
access batch rollback pool channel window patch field 44795
report agent warning commit client token module counter thread response warning 47480
record access warning window buffer 37473
response response server stream schema token response query 86229
service queue gauge table handler pool error handler socket thread metric role 30676
cache report rollback cache host status channel batch trace commit host level 2722
port report batch table access metric stream buffer field queue index thread 28004
debug module retry response value client batch timeout window debug commit role field warning 54875
commit counter server host window agent 48339
config window counter config pool gauge user 72250
queue session channel value handler client service socket interval index cache thread thread service 16704
batch agent gauge audit rollback socket client gauge audit audit client interval host retry 63631
client session schema port table 51055
batch warning level level stream index service 17965
timeout debug timeout index record report table 91759
index handler schema server batch server server debug 48676
pool client host client timeout server client trace 12917
thread access service schema server session table debug role gauge warning server server 47776
cache interval commit update 99797
report interval value trace rollback rollback role service table stream channel retry client 71255
record stream handler report stream host 39885
record role config stream batch pool host report debug cache config channel user schema 78869
rollback retry gauge batch rollback counter value update audit 45152
rollback handler commit retry channel status window commit retry trace 62290
level server pool table gauge module debug token 84583
service token buffer cache stream server 19863
debug buffer interval pool 57917
handler table pool patch batch error counter server queue config status 14350
rollback window index host error index commit channel service handler request user rollback channel 35444
socket debug record handler access timeout error 3720
client role interval token thread timeout token client host module service thread retry 67792
pool client status table role stream level handler counter 55529
counter session table host window channel 44671
schema table request thread session retry debug cache update record 57977
queue commit report port handler query 36793
interval thread channel record access gauge cache queue counter level level counter handler socket 29067
agent record trace timeout value audit config table debug audit error counter server 10942
channel trace token module cache retry module counter role 14359
client channel interval commit rollback response error module batch queue field module trace 71607
server timeout agent role field user request batch server request 5302
timeout window thread config channel batch counter response index report 66034
module error gauge agent response channel 35088
timeout field error value audit response trace token buffer schema role interval audit 23256
commit port client timeout thread server host request 32225
service table record report client value queue 79369
counter commit schema commit cache role pool index config request 61143
update report thread module timeout commit 1891
metric level query token user metric interval socket index counter 76800
timeout server queue module 78839
channel port update agent response socket metric 97877
value audit access config patch update pool interval retry queue buffer 41300
warning debug response counter debug table pool timeout rollback buffer trace access 93868
commit value status schema gauge queue query buffer commit window audit 24017
window thread host access query 76182
gauge debug stream thread port server index retry window debug 67817
update response client rollback module patch role 60563
agent queue port trace session status thread 60108
port update update handler interval module socket update agent table service service role 24898
rollback record stream queue agent field field counter 63118
queue queue cache access level 35760
server audit module server 16228
client queue role module 84344
access timeout stream service cache commit client value table index counter channel service 43319
buffer request interval request service token 82910
error port host report trace response agent client port gauge 52822
queue value session window field session trace error trace trace index trace 14631
client channel request report metric warning response window gauge commit counter gauge interval 80749
query warning client response commit metric 2397
index request audit stream error access access table rollback 8532
port warning retry patch timeout table update gauge schema response user module 99335
response report buffer module 69684
cache stream counter window timeout record 83084
queue user thread service client stream agent queue module audit service error queue access 62887
debug agent value timeout trace schema table response retry thread 59749
trace schema response warning 83899
index index rollback counter channel role commit error queue 73293
service patch agent token 5636
audit table buffer queue counter port socket field config query socket gauge 78834
interval se