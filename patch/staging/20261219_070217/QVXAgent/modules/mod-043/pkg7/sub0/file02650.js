# file 2650 of QVXAgent
ient status metric retry audit report request 62471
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
token config response record counter batch query cache status va