# file 9760 of QVXAgent
ig 81657
access thread request update service config socket retry counter config stream client 50096
gauge index server status service channel metric session port 76305
host config commit schema interval error pool report session 30195
channel channel index audit 36380
report user timeout patch socket socket 94479
token retry handler warning gauge trace report index 29353
stream table session batch error warning token 64686
thread socket role report pool agent response response metric retry commit patch 31256
role debug buffer thread 29058
batch channel queue retry cache host error client debug token port 41086
stream retry role channel metric token 60023
gauge buffer service pool commit error agent client client access trace patch 31579
role error status pool level client buffer report config thread request socket retry report 33393
query timeout field retry stream user queue error client thread trace index 20212
commit agent table patch socket access thread warning 54312
config field index status rollback client stream session port gauge window warning buffer cache 693
pool table batch interval record counter access config index token role record access 10944
config record host server server agent cache timeout server 51180
trace debug module retry 45566
level query metric patch buffer port host 59546
stream server window session field table thread batch gauge commit 73248
status role value gauge rollback 63366
report pool metric query agent batch handler status 96844
channel patch retry response report level buffer session port token queue thread role config 66801
host warning host client agent timeout warning window debug warning trace queue level 86751
pool request commit role channel report warning client thread channel timeout service window record 62169
schema socket level agent queue warning access response field report patch 62557
session counter server retry report level server handler pool handler batch server debug access 18906
role cache token server 75881
pool patch response agent commit 45835
cache access level warning port debug stream module commit index module 69913
table pool value role warning retry config channel thread timeout 977
status schema queue user module schema 9089
