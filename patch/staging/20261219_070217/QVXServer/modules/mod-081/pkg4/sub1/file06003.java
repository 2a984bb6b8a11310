# file 6003 of QVXServer
pool audit metric update metric counter 13314
metric response schema window client host commit stream timeout queue commit 20592
debug client queue commit debug stream window window error interval value buffer 18994
debug error config request channel commit server report error warning buffer value service 11500
role buffer pool update schema interval schema cache rollback debug host interval token 96054
metric config index audit 8089
host user field index module user report commit schema host server config query update 85493
rollback schema server buffer table stream table role response server stream 72908
buffer value role error commit session queue role error field service 89439
debug role session value report thread stream cache status patch level 35350
field user config field stream 52292
timeout error schema timeout 44167
query request gauge batch access error interval 20527
client port pool counter role trace agent update cache table agent report config interval 16976
handler server level token table access audit config stream debug port 50508
channel server update agent queue 87121
query handler commit pool commit interval trace level retry gauge response 22402
agent response batch socket window client 86535
config config retry pool role status commit batch retry update window module index 33144
thread debug response value 87760
batch update query batch agent status user 6128
record value update commit batch host rollback channel trace batch window server 50916
client status service port pool gauge debug audit timeout metric gauge record patch 78948
pool client port value patch access pool commit audit 92695
trace error record agent config 15553
schema value service timeout 63443
table queue report warning metric error channel client access role gauge table error table 65282
value handler buffer buffer role handler role 97417
module patch channel response table timeout handler status token 40786
query server request access gauge channel schema 81766
counter status gauge config pool buffer trace thread agent retry interval 83950
table socket gauge host config status thread interval user server 33172
queue record audit interval field client thread buffer audit 51251
request cache interval debug queue 12187
session server response table 40001
agent stream metric warning queue counter client level record record host warning 68782
record user update client user gauge update service token 1518
host queue handler thread agent agent interval audit debug warning error trace status 82537
query module audit socket request commit interval buffer role request port report 55915
update module port trace metric handler report socket index buffer 32775
schema port counter buffer buffer table error warning token client audit value agent 91627
host metric response level 91639
table patch retry config 57076
thread pool token access response field module role debug commit batch buffer 89242
client timeout buffer interval window status module stream 28562
index cache socket rollback warning stream error stream agent retry timeout port 9711
thread batch config buffer stream queue audit 66494
trace query thread table channel debug 65294
batch channel access session metric pool config 9770
window response token stream 10350
host request queue module 58561
role channel audit port commit metric level pool value query config 3992
channel interval level server window socket 86839
channel record interval query 89022
queue index channel config audit commit 13259
window queue table request schema module status buffer buffer trace port 