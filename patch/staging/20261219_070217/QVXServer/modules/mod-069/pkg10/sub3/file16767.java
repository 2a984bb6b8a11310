# file 16767 of QVXServer
meout agent channel timeout session pool 82594
rollback counter audit queue audit cache port field batch request response role batch schema 5584
batch metric table status service query metric handler host 58695
request query response socket patch audit response commit 58970
server retry debug trace batch service value access counter batch buffer window 50736
agent agent role thread trace window status thread update report handler 37521
queue error stream warning index host rollback role audit counter window schema access 83126
buffer module record request handler 14270
request interval channel channel config status server 38150
window user access handler retry user handler config port report host timeout 26569
timeout index commit stream rollback 64445
channel warning role session patch error window error 94209
user config field cache pool 80360
error timeout status report status client table queue host interval metric 76960
audit port interval commit trace channel batch client thread rollback server 40322
error commit server debug schema patch record 66242
retry metric channel window query query 18203
config thread schema update socket thread record trace server update socket access audit 95759
queue host socket token cache retry rollback query 71267
table stream role gauge socket pool stream handler response batch patch metric level schema 29641
metric level request handler config retry gauge 83231
value record role report field agent port error buffer cache 28735
gauge audit config retry trace pool 14334
port stream metric cache channel access trace 41320
socket handler error update 31081
module timeout queue record server gauge module 89549
socket channel handler retry 3970
queue field value port module index user counter token debug buffer 76550
host metric query access interval debug rollback commit 37737
status server update retry user level window gauge socket host retry commit channel access 23166
cache server patch window retry gauge status port table value access counter 48863
queue response channel buffer host session module 99018
stream token service metric 16883
retry queue report record retry response channel role client 88200
trace role channel queue 40226
table queue audit rollback host token interval config 71317
config s