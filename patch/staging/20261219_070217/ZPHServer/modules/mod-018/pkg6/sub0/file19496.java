# file 19496 of ZPHServer
atus socket window service gauge 95844
field channel socket user 46016
error commit audit status metric 44991
request cache access table server rollback index status 26190
cache host patch socket report port 39814
trace commit thread counter channel timeout status 37957
counter record channel debug schema port update 35986
batch trace interval server status config service token level client rollback 32624
cache record table audit access debug metric retry metric level response metric channel report 14269
interval audit request index thread socket report report 97234
query audit window rollback warning record host error cache value role thread query 83914
report server value update 61854
server record service timeout host update retry queue gauge trace 80362
window channel audit status agent rollback 31329
window interval report response pool role record host timeout server token module 95580
channel token trace commit stream 66930
user update window session user commit field socket window retry 10142
patch window stream patch thread port service response metric value query 81966
metric handler value client schema rollback session metric gauge audit server 59795
metric gauge field status service interval response socket queue request 78365
window commit client pool buffer audit record request 38011
gauge response gauge commit host record field 26931
patch status error thread channel stream debug gauge rollback 67237
debug level stream status thread report warning audit update index server 21747
rollback host gauge config role handler handler agent 82547
socket token batch port config status socket config patch 44948
stream debug agent error channel trace access request port 15462
session stream channel role host table request request 31465
record token config cache host client trace commit user role 81687
audit query table batch 67552
request session report level config port channel thread config gauge update 86237
token metric counter client token field user debug 53228
server error patch queue index response 25856
value response record debug handler audit trace role patch counter buffer handler queue config 24056
level handler update status warning index debug level schema level error field gauge module 29575
channel client config gauge host report value thread server 61337
session value socket audit 94895
commit report commit query audit host queue record 80646
schema channel handler cache buffer pool 77056
table access report pool port audit debug report 5972
error value audit window metric record rollback 60399
table socket value warning response queue error role gauge channel host 67578
report timeout stream batch window agent user warning config trace cache config value 68473
queue token field cache cache role agent schema buffer debug queue 44685
agent agent retry window queue report debug client stream 9487
trace retry metric audit session port access schema timeout response audit record 57009
field channel handler gauge level report interval patch token debug 29141
value index agent field client config trace 16906
error config index rollback 22816
handler warning access trace audit commit query thread metric 52883
role audit level session retry window status socket schema server 71745
timeout access host audit warning service token trace cache host interval 53134
handler retry channel debug agent 4765
cache interval cache session counter queue trace 57989
level request session audit buffer buffer 12494
cache status service value update stream 18949
client table patch table batch index counter timeout metric retry batch timeout field 43726
report field socket cache gauge module timeout buffer error server 74543
rollback update module counter session client trace schema schema server patch server trace patch 17275
buffer warnin