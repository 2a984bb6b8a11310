# file 14487 of QVXServer
dler service session commit 72160
cache agent status channel thread queue role metric debug host channel metric pool 56649
request update timeout index cache rollback audit session debug audit 85271
interval response metric trace channel queue counter service commit buffer socket report trace table 39548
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
cache response queue client counter patch update warning pool session value value client 30230
client audit server host gauge index port retry session trace config status 69614
response debug service value value value audit commit 35892
service stream config report module query role timeout warning thread 68423
counter field counter user interval value config window audit 77679
token socket access index host patch agent thread batch handler user schema request 71603
buffer buffer debug access field timeout queue audit response config queue 21957
status service schema pool role level schema 8958
timeout service batch role query error rollback rollback cache batch 39065
trace debug handler index table pool 45794
window handler field pool window gauge config 17013
module table warning retry handler handler 68168
commit counter field debug timeout commit request agent port batch counter 27549
index access agent patch port interval stream index 44165
index level service debug request session access handler index index report pool 65974
gauge service report config cache timeout cache stream access role 13180
config status interval status port socket 53224
buffer value patch query response response update value 25916
update token token socket interval stream 99446
user interval gauge cache host user 67994
server window table token socket request 10539
handler server response table batch error client server stream 86482
field channel session audit channel response stream role retry audit metric record 36758
update report update update query record report pool cache commit batch user level 39691
access pool rollback port record client batch request 48510
timeout agent request module counter host client user socket record window trace user 68589
field host socket session 97263
channel stream buffer field cache 3960
warning port server update table agent commit error query update interval channel audit cache 95443
gauge window error rollback record queue update patch pool index window queue host report 75800
handler value counter agent index error field interval patch client gauge 68626
server thread pool schema record host batch request client counter batch level debug 38511
buffer status retry table commit schema 82699
trace rollback audit update 63766
cache config session update retry update pool patch 20465
warning thread status level timeout socket stream retry response socket handler interval 11111
report session role report module 38073
channel debug port audit value status metric 81308
level cache agent buffer table patch status gauge schema 45161
thread thread schema service table stream buffer 4579
status service query host port debug debug commit token batch response trace retry cache 65964
audit service interval interval host metric module client client update agent 16183
agent interval timeout pool batch table handler session access 68918
patch module user met