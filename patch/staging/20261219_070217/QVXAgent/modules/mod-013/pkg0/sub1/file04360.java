# file 4360 of QVXAgent
m thread level debug debug handler field 10326
window level commit service client value status 2932
timeout port queue update socket report debug 17713
update value record level retry channel stream interval value interval level interval schema server 7178
client stream service record token 28202
patch service socket role interval user socket schema port counter field update 39620
pool request timeout channel module 89001
buffer record rollback token stream audit record index warning counter trace 58849
patch client window warning index rollback record timeout port buffer 66668
update metric cache session table session token 57614
queue token stream counter agent rollback 39927
level report service handler gauge 53957
patch channel query gauge interval timeout token cache module value 30402
thread counter audit status trace 83409
service request rollback interval metric request server trace timeout window window retry 52500
queue error host agent stream field query window rollback 8354
value port pool access schema report socket 45934
report report client error session window module value 37446
interval interval counter agent 68517
role token update record pool queue status timeout retry counter level 99213
batch value value token audit gauge thread 63412
patch field service channel warning gauge handler 8113
commit batch patch cache config client socket error audit config counter access record 37031
interval debug response pool query cache update commit service query window 62860
record audit status access index agent value patch report debug index agent 16346
buffer table stream stream 7497
request index handler module cache service host user level config trace agent 85086
service index request pool value field level 83336
host role pool client module role client audit token value channel update 25343
session stream error client status error client 4799
queue metric interval gauge config 30295
interval retry response cache debug 39009
service queue pool timeout gauge window token query service module 133
session audit session client patch stream record index 7528
counter rollback update query 93172
report gauge warning update agent module commit field server service retry warning window rollback 23884
value status report stream config counter service response interval 46575
counter role access access error batch field rollback request commit trace status rollback pool 55381
record port host interval 26054
rollback query buffer port port role response retry stream warning service 16528
metric user audit timeout status gauge audit request retry 84304
batch role timeout port counter error level config handler client 85990
cache socket update report retry port config cl