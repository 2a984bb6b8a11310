# file 23787 of QVXServer
terval module 43373
access access batch schema update request 13973
server counter client user 38072
request retry access port trace metric level error interval pool 13413
service audit counter index value host audit 73489
thread interval timeout buffer handler user value user error buffer window gauge client 12929
patch pool debug error response table server 80620
index buffer pool retry warning error agent access response interval response 32691
thread stream trace session access client retry pool retry window table index 22133
access session agent cache stream record batch query pool handler metric query client cache 42705
config table stream rollback index service table 48275
module rollback report debug update rollback report table handler level 10358
record commit status commit retry error request 3625
value server stream window session window retry session config table interval 6999
query batch socket error interval 49626
thread field patch patch session session timeout client schema rollback trace handler commit 3967
client status client gauge role retry metric value query field socket commit 27325
rollback schema cache batch counter service buffer table batch error request debug request 22001
access update gauge record batch retry batch 93227
level trace agent stream metric field batch server module interval user response server client 80521
timeout window gauge warning response 35948
error timeout update level access port warning channel table field service error index 61845
patch channel index retry gauge token table warning client 63612
level queue record user gauge server token port patch rollback 93122
schema value access level counter channel access 41040
handler handler timeout update audit index table trace service audit retry token 79609
channel request report access report 54229
agent window metric role buffer port index error update level pool queue table access 63376
server client table request role client module token role 58600
cache handler thread error 62855
report record value service module queue config service 64854
status service channel field audit report config role window user timeout query warning 74264
server batch thread client token user update error port index config interval gauge 18363
debug role stream retry pool timeout buffer update value access config 56757
error audit agent session timeout buffer handler interval token patch 58116
user thread retry status retry access 59131
cache stream thread level debug debug handler field 10326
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
report gauge warning update agent module commit 