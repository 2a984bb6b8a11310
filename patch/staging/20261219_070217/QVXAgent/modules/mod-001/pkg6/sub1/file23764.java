# file 23764 of QVXAgent
 47480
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
interval service config schema 8665
level role host debug host value token error server error record 48802
report metric table handler level host server record debug config counter request table host 38016
port status access schema cache response buffer server retry window agent audit 67542
access session role update interval gauge status interval table access status 73376
audit warning warning server index field rollback field commit metric status response module schema 23228
field token update user queue buffer 79228
user counter server response gauge 55287
update commit field user table queue channel retry query cache error agent metric 66282
value host agent agent audit 48680
session counter handler thread debug 46891
audit query socket interval pool session 15321
interval handler thread port agent met