# file 22725 of QVXServer
vel audit 23972
counter query module report 76784
counter interval client update role 48061
value port error batch thread 72496
update batch commit agent module server host 30463
interval window module user host trace gauge user value metric counter status table metric 39709
report field status audit 67356
metric error schema status thread counter client token warning metric host 65525
warning access server token status access record record index timeout queue 68084
role queue host patch access pool query schema interval buffer host module role 65013
user rollback error debug queue value client debug channel pool 9191
stream thread server thread index interval session batch host update role client 89556
role report timeout schema update metric client 85864
commit host metric request stream trace buffer commit port 9138
trace cache audit table status client buffer port session commit 20398
pool config config channel audit queue index 93186
status window gauge table query agent session index patch retry 50967
window value table server schema patch timeout 62429
debug agent metric port request 52389
server audit counter warning counter handler role patch pool debug response update 5363
window commit field commit host user server timeout 33970
response level debug audit counter handler 59504
commit status request batch schema trace agent warning batch 56286
queue counter socket level server channel access role access patch audit metric window timeout 91593
commit trace audit role gauge trace trace table trace 92018
retry buffer schema interval 97193
batch thread trace record stream server user host 98957
socket patch timeout response query table query request socket 29360
server counter channel request role commit counter 89608
value retry request pool stream update audit patch batch query cache 12301
stream metric channel interval queue agent table 40762
patch agent record rollback agent gauge socket 22746
queue table table request index session buffer handler timeout retry 48409
report client window warning response thread 51295
trace table session buffer module record commit table channel retry table port service token 25318
table module host response config role user interval 45744
socket audit commit host stream client field field 83220
server buffer field server rollback trace user batch token request client interval config 53124
retry client role window buffer user handler gauge 11565
interval agent value user 86386
socket query status retry response metric socket pool access report record timeout module report 45307
table schema update request handler socket 2252
audit audit session window gauge index port token buffer status thread 84674
value queue patch interval agent table server handler schema warning trace update role 31306
update request table stream client session debug module port status module level buffer timeout 9861
timeout pool thread thread buffer audit channel status 48194
gauge audit gauge trace batch 88923
response value request pool patch request config buffer module status config 55422
field report service request record batch patch batch config pool error access pool role 93634
session config patch token rollback socket report status port patch server warning 1910
rollback request server schema 67402
handler table session query warning window field debug buffer timeout rollback 46498
batch rollback buffer query pool agent field config trace gauge record interval access cache 47023
module module request response agent debug server batch session module role error schema retry 76120
patch timeout queue report report server request request update 43141
audit counter report config status rollback status batch host socket 99167
batch batch trace stream retry 5252
t