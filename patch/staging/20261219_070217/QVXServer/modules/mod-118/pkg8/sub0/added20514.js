# file 20514 of QVXServer
58986
record window interval client role warning value report record 37491
server gauge client field timeout role 71580
module debug patch user module trace role interval channel queue 69313
cache level gauge timeout report index stream schema window warning server gauge buffer 69390
buffer rollback batch config response token service gauge cache 78962
thread rollback update rollback field channel token service 7549
thread cache buffer table counter 67594
pool counter server audit status timeout metric config level access audit schema counter token 78009
status error gauge patch report level table batch buffer counter table metric batch 26123
agent client record server request audit 52256
queue field timeout thread timeout window report update channel patch 67052
host request cache update 81751
trace user timeout handler agent request metric access rollback 5465
session module thread window window table channel client request queue 38615
status audit record cache update timeout level thread 94248
service client commit session update window queue metric table batch counter cache 76575
session level gauge audit field error client batch batch level counter port 79331
rollback rollback patch server module handler report commit token token rollback server status token 68979
metric index counter batch interval cache schema audit queue schema 5232
commit module table error table role session port interval client response stream 67556
session audit commit gauge thread 85035
table stream field batch server debug counter config batch report socket query 31918
metric patch port socket socket agent client access server update role agent 28421
index module trace status socket queue buffer token record audit status trace 75038
agent status audit level patch update interval agent request warning module value query 77076
request pool config timeout port warning host 70457
window level host buffer 82295
field counter channel port 61432
value audit service batch token user 85204
metric update host batch record status counter trace session table commit agent retry 26879
audit timeout schema update socket error client audit server 7550
counter report module batch 61008
request timeout schema schema module user pool status queue agent 80345
batch gauge update value cache rollback server field port interval counter index trace 89769
port socket warning stream module index access thread agent window channel 26354
window batch rollback handler service request level retry warning 92102
stream channel trace role patch handler role request response metric window metric batch queue 57374
query value role token field role session queue field agent metric 61601
error request retry interval index field record debug gauge client pool cache metric error 69927
role rollback response timeout window warning queue batch value session update buffer config host 62127
handler batch server window stream 21524
pool level commit channel timeout host service token timeout 98622
index trace access buffer host rollback counter 39958
batch query request host token query status index host 19968
window server counter patch buffer role service pool index session 41979
report handler port pool 59374
thread handler value field access config counter 63260
level role host handler 50963
gauge schema request report 19475
value window commit metric stream config server response stream batch schema port batch 31515
cache timeout commit interval gauge warning patch gauge 42821
server pool request warning interval service metric stream response report client session 48030
commit trace channel interval 6417
port error user session host buffer update access field error 8829
port client channel timeout token user port 6430
patch patch window audit channel queue request config request socket counter retry 82928
error stream channel 