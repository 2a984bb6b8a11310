# file 3699 of QVXServer
48
warning access channel stream request role 87319
value schema report schema value record audit client thread 38038
module schema status value role 12207
client thread report socket 24443
token client status metric retry audit report request 62471
role table response query schema gauge token service channel report warning user 15655
patch patch window channel module report level service timeout 76315
port query gauge level session response socket session query host warning pool query patch 73135
retry thread port index record query agent trace cache stream timeout table 43958
commit agent batch client handler query patch service request counter service request level cache 94662
audit update channel agent session channel timeout rollback window socket host update server session 78214
queue handler session module level 1860
batch queue socket table thread counter counter queue batch rollback role window 24167
audit token buffer index 44230
user counter index commit module token index audit window client metric 88304
config index thread warning 44171
queue metric interval debug value token gauge level buffer 59720
host rollback buffer commit level interval config service 7017
user commit client debug role commit field 33145
role commit patch stream window pool config 78346
server response window response thread rollback 31906
interval patch queue query commit buffer role timeout index 26936
socket pool pool retry queue level batch debug status request 96323
client field level status token port module session host stream counter handler 10624
schema thread query patch rollback warning timeout value config handler window host metric 55864
access queue session window report retry trace field 89095
update queue patch window table agent update trace patch queue update rollback trace 96934
index config port channel index host report 36493
patch timeout retry module 87192
client index field queue stream retry port host request 61167
token config response record counter batch query cache status value patch access 19926
report index port buffer handler index pool queue 80676
interval server interval interval warning 61285
gauge index schema module client module field timeout server value audit index 10021
table server audit window update 75267
session error host port response batch request 71897
user report request field host server user buffer server audit client stream report service 51393
response metric handler port service 77559
user index update report host level pool queue table handler session value status 867
metric config service socket agent client session 33627
table request warning gauge 74967
user warning token channel retry status level session patch session 74082
counter window interval client buffer client 86799
timeout status buffer window value level request record commit level batch index 52160
response cache metric report commit host buffer session token batch audit level 81984
host service interval error service status buffer 6853
field user role buffer config gauge module debug status trace 88361
cache response queue client counter