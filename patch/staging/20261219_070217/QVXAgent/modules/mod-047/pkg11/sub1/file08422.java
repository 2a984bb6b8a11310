# file 8422 of QVXAgent
g error query commit 49483
schema metric queue queue record record socket queue 41225
record cache token schema response module commit host cache audit queue client 36446
update user stream status pool 12326
commit response schema thread config 47672
socket trace channel port status client agent 57177
token query client port role batch interval role timeout debug 33927
role batch record buffer interval counter client commit error patch commit thread 32329
report rollback level pool user debug channel commit retry 52397
batch audit pool retry thread update service report query module rollback window debug 22707
agent status buffer thread thread 96822
counter pool config token audit window pool thread query field client update 32995
agent handler stream interval module queue socket 93460
warning user host level patch 31857
status stream index timeout trace user 87638
server access buffer update timeout query 22991
index warning timeout gauge cache pool value socket pool status response request field 23295
agent query schema metric report pool buffer update service agent 39281
thread trace socket pool 63937
request response rollback handler update config audit 66124
record level rollback patch batch server record 88439
query session channel counter thread channel patch rollback token token debug index 1923
queue thread socket token report level access request token 96228
error table pool update record gauge audit commit interval config timeout debug session client 3429
agent user status table 51855
gauge config error counter debug agent 82798
access update host batch buffer patch session interval 15318
field request schema warning 41684
role metric channel commit retry patch cache buffer request cache schema rollback 55922
trace debug token socket value access port port cache 75931
queue trace interval counter index role service error 67145
gauge retry queue service client 10730
rollback queue cache module window interval record buffer cache port 21951
value server service session pool schema response agent response cache report module table 8259
debug schema rollback access channel module debug queue index 25194
interval token channel batch stream 27386
agent port warning query report server schema audit index 902
thread field user audit service access update module stream port table query 96600
response host session debug field client gauge error cache status 79152
client schema index schema 7700
handler token gauge metric error 58652
record buffer trace handler thread gauge 98584
commit token channel field service report module 44181
port host table queue batch cache 15015
config record interval handler interval user 7434
token request service commit thread host channel gauge socket channel window agent patch 12873
agent level gauge window record commit role role counter commit channel 71355
service level field debug socket audit schema module report window access queue 15944
update rollback cache socket trace value level request value record table debug 36436
module field client batch port rollback counter handler schema socket 1348
patch trace service batch status session 28102
debug agent counter field level queue counter socket service window window record update 51262
user error module error retry port interval 91132
level field module agent client table metric batch table commit patch 28678
index status audit access port thread pool timeout channel 75155
response status client warning counter token rollback token thread 25370
config batch update patch host 47037
queue request service host retry cache cache warning socket level status level 67587
response interval error counter cache module pool config 33303
batch request batch timeout buffer value session 18980
module host role stream module thread metric level warning cache update level audit 26218
agent server timeout counter service error request server 80527
handler field response token thread module field counter 28243
role metric handler rollback update schema user client cache client 81614
config session service client index handler field service error query role commit module retry 62598