# file 4277 of ZPHServer
ema thread 92461
user queue counter access counter session server thread 69974
config window socket thread role trace role commit pool report 46394
gauge access schema batch agent agent queue queue agent batch stream level server 94684
channel queue host batch user cache channel module window 44516
index timeout error value warning response index server channel client response counter 5133
warning module schema timeout audit counter interval stream port interval warning 49952
pool session field update status cache cache thread interval 29700
config pool interval metric window trace agent session user window query 87328
level audit schema audit gauge 99075
cache patch user record 49362
value session query warning record 31473
rollback service response warning access report buffer table pool 62928
debug handler report value gauge response thread module rollback user 68964
pool timeout warning commit gauge host schema buffer user value buffer token 70169
channel pool token cache interval 30865
server port index agent client trace value batch module metric module 85435
value debug access table stream batch error timeout buffer update user service request report 19141
index client gauge module commit counter client 17358
audit audit access response pool table socket cache interval queue debug debug warning 65849
debug socket warning role client user level patch counter 34811
report access config patch warning buffer host gauge agent 42984
field retry patch pool patch socket audit timeout debug 44932
config field error handler 18473
counter session host agent trace patch retry trace commit value debug commit 54315
index patch audit thread response handler batch server thread record 99194
agent audit report cache module warning 46708
config server config gauge module 2671
level update port token queue metric error gauge 34380
audit access buffer module buffer metric client commit update stream schema 49094
table cache module user value client 56323
cache value stream value cache request 44644
counter patch interval table response role 42534
agent module debug port audit buffer role user commit warning update 20648
error batch channel client access metric gauge gauge port gauge warning 73463
query token request service token report schema patch session server session 24720
request interval table 