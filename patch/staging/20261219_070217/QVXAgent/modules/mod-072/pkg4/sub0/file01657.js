# file 1657 of QVXAgent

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
config session service clie