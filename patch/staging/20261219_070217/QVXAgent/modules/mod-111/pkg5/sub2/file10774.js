# file 10774 of QVXAgent
vice counter metric commit 64925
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
client session metric handler thread cache config 59534
token commit pool thread response access counter 19558
trace cache service counter module debug session access 90330
gauge request error audit window thread queue access response patch report debug channel 66460
field user patch server agent pool agent buffer patch gauge pool user config session 27626
debug update status window window warning session port server counter pool server 73361
error gauge schema query schema channel timeout retry update warning 1981
module error metric user warning table stream debug host report access 43048
role trace cache batch trace 12313
service role field report 37597
request value agent client gauge user metric trace agent cache 40298
rollback timeout user trace rollback patch 191
record request role gauge module value audit counter rollback service buffer config 22888
index host stream thread role timeout trace debug module commit retry counter session thread 85402
rollback config socket role interval schema buffer 61262
field schema counter index debug request access level query window queue schema handler batch 36796
buffer handler patch record stream debug port cache buffer socket request access 70551
config role config record pool queue index retry level token rollback report audit queue 32145
host buffer thread client error 49904
role field client timeout port patch value 92164
audit error level channel handler client server gauge rollback 12171
queue audit table role 49656
counter response buffer access report wi