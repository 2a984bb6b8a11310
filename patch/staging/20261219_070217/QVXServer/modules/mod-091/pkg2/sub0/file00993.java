# file 993 of QVXServer
c value 5989
agent error module session trace window agent trace handler 686
config audit access role cache level query update server metric config record 36755
socket host error patch cache stream index server stream 55994
request audit handler counter socket agent trace port config 74273
window role error channel pool 61507
thread status retry stream port session patch 38622
trace stream cache update request handler commit service host server 37870
warning stream schema pool warning batch schema user gauge 98749
level response batch config config report metric channel rollback 935
module socket access error patch index request warning status stream port 81271
agent index rollback access user schema level request audit 44622
trace client query table level record debug query 94106
rollback response interval server stream socket agent query debug request rollback 83349
thread gauge service channel stream client 62904
commit server status update interval 72640
counter table debug audit status commit server window debug access session thread handler port 983
pool buffer user level session interval audit channel trace commit value record 89480
handler stream access schema response report 85397
stream rollback server warning service index value counter 4815
error audit response socket 51444
request access port patch patch handler stream schema pool timeout counter retry role gauge 87383
query index debug user queue request 89408
queue interval session agent batch debug cache service metric server 54120
port access index service error access 18032
table gauge host queue interval buffer 31676
error response request error session metric 32643
audit client level field pool window user 82407
value record rollback patch 13246
cache report interval trace 24085
access service retry query 44984
update user host table interval trace record socket 51175
field module query client patch debug response timeout 78848
batch config record role token timeout 85125
host table service gauge query counter trace status config agent debug level server 24713
config value config client buffer module field thread 51712
interval field field warning 40397
interval patch error counter session service request config client metric 89566
interval cache module debug audit level query index 96972
cache stream retry report stream cache gauge window error timeout token patch 67122
interval status access metric buffer host service table buffer patch queue 71728
commit counter port handler audit pool schema handler rollback session commit 35897
trace thread schema buffer handler interval socket value batch socket 66996
queue patch query table debug warning role socket status host agent 46803
cache trace debug channel gauge user handler retry session 10224
cache interval cache module request port config 33468
schema warning server thread server status cache 9252
rollback role agent config trace access record service schema warning counter 94850
error gauge interval response timeout index 65181
access report stream config counter response value gauge user retry audit record token 15454
audit client rollback value token interval retry config 54374
request session response field service window interval error trace patch 59525
table token field handler user pool service response 28110
query record buffer commit token access 59273
module metric cache trace thread counter warning 9280
buffer commit counter schema access module status error retry 70148
value level index timeout 27024
batch server audit host audit query request schema socket counter thread client trace debug 59587
stream trace metric error 10712
config agent response pool metric value counter table field token session audit 3743
stream channel config error thread client buffer commit socket value interval retry trace port 36562
update field rollback trace service counter metric commit 64925
client audit field channel socket gauge host service warning 26207
buffer audit server trace cache record 43047
record patch counter debug record client buffer server user role interval role channel field 54902
table server interval socket debug server buffer index rollback interval config module 4968
field gauge status status role interval interval update module 71200
server agent audit metric 74343
trace queue record role pool metric cache window index patch role batch request 91592
error report batch cache window service debug stream cache handler trace server buffer 78380
field host table token query query status update retry debug commit field timeout field 27926
index metric cache token window trace status field 46525
client response cache rollback counter 41794
service handler handler window socket status index metric record query token service 45551
patch module client rollback timeout warning client timeout counter 12939
agent config token commit schema response interval thread agent status interval error 37004
response retry schema response queue queue field record report 56911
host buffer service channel role window level table session session 74839
interval debug config host pool audit token queue table pool 78534
channel window report buffer schema stream trace table 44442
request response response response retry buffer role patch 16525
window counter session batch schema server field channel gauge warning window host agent 4699
metric service user debug 4326
rollback gauge service warning update session client token timeout update token module debug module 41139
request client stream index rollback query patch handler debug retry server server interval counter 70633
config record gauge metric session debug pool 53749
gauge audit client trace config debug counter 93699
channel thread module socket counter metric counter response patch 48839
rollback window index status batch handler rollback patch thread 98032
gauge timeout warning pool batch port stream 30830
config port table pool interval 11207
thread thread index counter record stream 65068
batch batch stream session module batch commit debug config level 85841
warning value level response queue service handler table request config level report user 21666
service server interval field 62122
pool record module module port user warning user response 54661
timeout client metric channel 19792
patch batch table rollback server value pool window patch level stream 86412
metric client role response user gauge level timeout 34244
metric gauge thread timeout warning stream response field status channel cache 10843
field client role update 66375
gauge config response channel role interval retry value warning rollback session 9595
record port port report error report module user stream audit status interval 21373
counter interval index patch queue stream warning patch 82156
config debug level handler patch host user report interval queue cache audit 55326
rollback handler role host queue schema stream cache level update response index request 58365
record config field record config interval error queue timeout thread retry report channel server 40907
service queue queue status status counter agent buffer 70987
server status debug token host retry server report config window 64704
debug warning socket audit service commit pool handler agent token timeout timeout token metric 6302
schema table client request host schema level update retry debug thread timeout 27580
channel response cache metric queue socket query user status error error response value timeout 34690
timeout counter config field level agent 18019
user role error record trace field role table 20595
table session module interval agent status warning 46758
batch stream channel patch user warning gauge pool pool 20924
client index error status pool window 3165
table schema field server metric channel level pool pool interval interval batch field 4455
host socket stream value trace 20745
metric table service buffer 67210
session batch batch level request error 3967
access update metric index window patch role cache server 27667
metric socket cache pool query queue handler report status update request interval queue pool 34946
debug socket pool commit thread role patch channel pool schema agent 932
queue service error handler warning commit session 39696
gauge client port value interval gauge user token stream table 59938
debug counter channel trace report 73341
port batch timeout stream patch queue commit field schema retry session 42649
warning error status value 66110
buffer table commit queue buffer interval gauge 60047
report pool warning error session agent 86521
audit status module warning access response role 43779
server report rollback gauge debug channel audit socket index gauge module counter rollback 23751
socket retry cache status server cache 73345
buffer record handler status service role gauge 11220
client session metric handler threa