# file 5574 of QVXServer
access timeout field 43178
pool pool index queue stream value level rollback buffer server access queue timeout record 66186
handler user report interval token response interval window gauge 38970
window request schema host 76687
session report record record request commit stream 83232
queue interval update patch config user table host level batch timeout field user 85319
interval access patch schema socket batch token index port warning query warning 64128
timeout rollback module error pool request client config warning retry status 33977
window port config warning level record report server 83554
query timeout value retry service cache 69950
error queue response schema value timeout stream status field cache service session channel 10911
counter error level retry agent 89811
field status level timeout timeout 99146
schema server index field thread 43774
warning role queue host stream schema user query index buffer request stream table role 45395
value index handler role 43618
queue socket handler commit cache query service error access 60466
handler pool user queue server trace client 69698
warning server client client query metric window interval 11149
channel patch window table batch debug schema error channel 14058
client host metric config record retry report query timeout client level config 94611
retry user role counter status status pool window access debug stream thread level 24768
status service server audit update update token role token status gauge audit socket 26430
counter module access patch server retry gauge 87089
error window response session metric service agent role gauge 77450
queue pool update role batch gauge index schema host server status access 90885
report table request buffer schema role host window 53067
module handler query report user handler index batch client query access query index 72878
cache retry update commit audit report 35453
buffer request schema audit stream patch counter thread handler retry thread buffer server 31385
field pool server value queue buffer stream error schema audit session patch port 47115
audit channel value token module patch access query query trace warning batch 85415
handler status request field batch error interval 51013
config config module batch server schema agent retry trace interval 17808
channel batch debug commit value warning port query rollback 55907
timeout service commit debug 537
port patch window audit batch 33100
trace level config query buffer module audit 51440
cache handler field patch cache server metric retry channel window host window 32334
socket report record response trace schema counter commit 70613
client handler agent audit window record gauge 53935
schema error stream session session warning commit service 67504
client client config query debug request agent cache debug role queue schema 34546
report buffer retry user timeout client level handler 52386
status query cache socket config 45725
retry commit table server port schema handler audit 26131
patch window value pool 58102
handler timeout thread user field client counter handler batch agent token 27076
batch config field audit query counter handler query level commit