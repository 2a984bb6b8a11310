# file 15574 of QVXAgent
 request cache 47859
agent field request value status status value response channel trace cache 22613
counter port index response field gauge request update access socket retry service report 97211
metric value agent patch rollback rollback role buffer 67727
query counter rollback query batch 96602
field pool queue warning config request table socket status token 98475
port error port schema audit agent module 26054
queue status timeout rollback client module session port module window 80725
timeout timeout field request agent trace field update stream record schema user patch module 99761
token index metric table handler trace port pool 31825
field status server pool trace status buffer thread session counter audit pool port schema 42504
record thread status index cache window table pool host 76424
agent retry index session config server stream module 31872
server value schema client handler access batch channel queue session field 71087
session cache interval counter 10060
channel gauge module access schema access audit token trace user report warning warning 40166
debug thread channel handler access 47376
timeout gauge schema trace timeout buffer buffer record error timeout value 64668
status query batch counter 6553
cache gauge channel token config table client config handler host patch host level 63094
report thread buffer host record pool 51200
error counter buffer table config session channel value 89268
rollback client agent warning level 21338
host interval field host response 41755
index stream field pool batch client host server audit counter 7268
window field queue commit module session debug debug report debug 51432
handler pool timeout server channel value level error 53102
report config error commit 3523
value service schema warning token port port 23394
client channel value access thread buffer server index table socket request 66210
record audit level schema pool server timeout channel report queue session commit report stream 22899
update window index gauge pool port client host user handler request stream 32327
timeout window report level status buffer channel session pool 66009
value report session interval level patch 59656
buffer handler host record response field field service audit socket server table thread 51663
module config audit port schema interval server field 84121
timeout table trace response gauge socket pool request audit 88413
query thread client report agent field server stream token update timeout audit 33711
buffer cache response window buffer client value patch cache rollback role counter status request 68267
interval batch access field request channel session thread timeout 83965
table retry thread cache record table 29819
counter token index host request 72871
service token schema retry port 89012
token audit host port window metric audit session interval index channel port host 34818
user value user socket counter warning record metric thread 36385
server access module commit 35339
index user field audit socket update gauge buffer trace 88311
user field error module schema status table 86357
table queue module pool cache level timeout 61377
query interval interval schema service 35060
socket config batch thread queue 65967
query request role record rollback report access user pool stream role metric table 35253
token value response patch trace warning table table socket token server 3828
pool user timeout update module error level host timeout 34666
warning index queue metric access user response update error trace field 35653
channel channel port cache rollback audit client response gauge error module interval 1929
pool server counter access 51630
record warning response access user session window handler 4705
query role response table index queue schema gauge channel port report handler handler agent 41749
table update report counter token client warning request status token level 65716
window batch client port thread request batch role channel report 55003
trace user cache window user report report 97328
user timeout audit access level session commit stream timeout client update retry buffer request 22302
value port timeout queue config debug retry 65074
schema response config counter value agent commit host report debug server channel status query 95870
batch session service handler 64468
update user commit pool rollback rollback status index window token commit update field 61487
user value module role 92548
service commit role role token 66643
batch debug index debug thread timeout error audit retry handler query window trace server 31059
commit batch field commit module service access debug rollback access 36754
report port query commit trace level schema role counter cache 46729
request error cache error warning port agent buffer level window 108
debug token service trace user window error update token 45424
commit host update index update thread thread rollback buffer field error socket 14823
thread token user request field user interval config timeout audit 11344
user status audit stream request request user role host level retry 58872
query host report batch value service index retry query 69190
cache audit module metric 88858
report retry retry server level module commit counter 83773
queue rollback handler level queue role level report window pool timeout port interval 14825
report record channel status index request agent error schema user 99892
patch module warning batch response level 60199
pool access record request thread 52300
service audit stream update warning role queue socket user patch audit server 49340
patch level gauge index interval gauge handler interval level 68597
host schema port service config cache 20043
token stream report session access trace commit service schema port 2413
access batch retry interval 27080
buffer update service retry query timeout 82669
port table response server thread patch queue error socket field module response 67510
report metric user role 89085
retry value service audit rollback access session module value table 60691
thread audit pool retry agent pool gauge metric timeout interval window 36048
window interval update report request field channel port channel commit service warning gauge 31733
session metric service value metric update channel query role status cache counter query 53618
access rollback access rollback record field trac