# file 4608 of QVXServer
ig debug report index timeout patch commit 4721
retry field metric field timeout report handler debug record cache debug cache queue 6581
warning stream queue buffer user rollback error schema cache host counter channel 70121
module patch socket config commit server schema module host request report cache record 75645
buffer channel cache value user 52139
token value status thread debug audit service user report trace 74893
query query service record index 77147
patch client request request response buffer 99284
index stream service session socket timeout client client audit service table timeout audit 86759
agent user thread buffer server table response socket 52868
status trace host index record patch service handler metric stream value pool retry 95186
session thread timeout index cache report error commit stream window access 53500
record trace table access role debug record queue 50129
handler timeout error interval rollback role counter commit channel status pool request 46539
server batch rollback timeout token value gauge access rollback timeout thread record queue rollback 24288
error token port request patch error record error table audit cache 83812
report counter handler warning schema table retry debug 96461
request session token buffer status buffer rollback host 42107
thread thread module patch service session thread retry commit access socket trace 92925
socket thread token cache 86303
config response buffer update status table field agent client window report pool timeout stream 60197
field interval schema warning rollback session cache metric cache table 35905
patch module pool record cache channel 82419
cache socket session report schema schema schema retry timeout host status gauge session interval 97924
client role service pool value index report channel timeout config 7157
gauge metric status session interval patch channel handler socket queue 65486
config status socket agent handler session user trace config record index token 61055
token thread value token server rollback handler pool gauge debug access 61958
thread host metric value socket user user 20034
schema client record host timeout module agent interval counter trace user value buffer patch 23606
query interval cache response service pool value agent retry token gauge stream record 51958
role counter buffer value audit error value service level host update 71047
queue field response service record schema commit interval batch 25715
stream cache buffer record error level value trace table timeout client socket config gauge 41866
handler query debug trace window field report buffer query session 86391
batch cache user request service pool timeout update role debug record stream level value 14509
response window stream cache role channel 13882
batch batch service trace port access 61655
update token gauge retry stream debug timeout update 17409
response window role thread report window socket commit level commit session trace 4083
level debug rollback warning audit commit response user socket 23916
port socket table response metric agent level 48984
interval batch server port server gauge table 23854
error trace value table query report channel retry socket request handler schema user config 48760
server user pool thre