# file 21572 of ZPHServer
d 71399
channel module access buffer response field window 76308
queue thread token record session query value session socket 47958
server pool status record session session 41640
cache value queue window trace warning port trace stream queue batch 80485
window debug token stream cache timeout batch agent query 27907
update user error thread socket 68783
retry role thread query window user user 87091
buffer retry value retry session config port 58371
value commit server port schema socket thread schema cache debug record service 85237
channel retry patch debug table pool config level query patch token value buffer 63363
query commit role update status 53252
host server value interval agent server 64305
value queue socket module debug rollback commit pool field 14922
timeout field retry queue request response socket update user error handler cache socket value 83887
status query queue rollback pool response session socket 8100
server interval query response field window agent window index 27633
socket server index schema host queue client service status 96125
level handler commit pool session retry rollback error 1318
module schema role retry retry rollback 77284
record interval session config session trace handler access field config socket 95692
host rollback agent trace host report report patch 41750
socket rollback socket record metric field status queue timeout 2644
report update rollback channel role table metric record handler record queue schema batch buffer 29328
value channel request record 79104
config metric index session request user update schema channel 31538
config queue level client 627
warning stream port user token warning gauge config queue timeout module stream 4748
token rollback agent role channel window timeout warning status patch value timeout 39317
module module report agent patch audit audit update 25185
timeout warning table field stream value schema 56202
stream metric stream warning port user status window 89227
patch report cache schema 93004
config buffer debug report warning host metric access report service value field 66293
client role module debug debug request commit timeout port module service 67532
handler config window rollback stream report schema port service index channel update access status 37486
audit module request token channel report timeout pool rollback cache 33695
thread audit metric agent 89046
commit table config window window role response update index session warning batch patch module 50445
metric server patch config buffer debug update level record retry metric session 25476
channel counter window buffer level 35053
window update update query token commit report session patch 37589
query report request table response field rollback channel update audit buffer 67951
record stream buffer gauge channel debug 28348
token retry socket status retry metric gauge 75765
handler cache commit metric 94194
port config gauge counter field audit counter index response response config response pool 25014
audit config index warning timeout session agent token 11870
buffer report counter role gauge 32822
field level retry cache session server timeout index config config config host 92723
debug gauge report module value client patch client record 89708
window role session host level handler response field retry rollback 98389
window debug interval module service user report request cache 67185
thread handler queue port schema warning access commit queue error response handler record 73605
port metric retry field service queue access value patch role handler 98167
metric cache batch request client rollback 61044
audit batch index agent window patch handler warning host 1629
agent session query rollback debug access 83371
table handler error debug user port gauge metric level 41752
thread query module query 54804
handler report user token 57480
session server pool buffer status client handler index 24698
token patch metric batch role trace batch token interval queue response metric role warning 5722
rollback token user session buffer channel 2376
schema trace level timeout agent 1275
value error service server trace batch error timeout handler channel handler thread trace batch 41017
trace request server server request counter agent port warning config schema index 34779
user thread buffer field retry token trace record metric access query 57594
service role window batch thread thread query stream gauge counter server index 91805
warning query thread warning audit buffer host role 35637
counter role cache query user module 57498
counter batch window queue client record queue counter audit commit config commit stream 75836
user server agent channel metric report buffer buffer handler index 33647
record metric timeout error timeout user update request update error query table batch 91767
socket token socket audit retry handler report index timeout 23018
request config query level buffer window field role value token 12753
batch level error query response 78038
metric debug interval batch config host level config port update 78620
rollback response response host host client service retry level rollback token 24186
index index schema record user access interval queue cache 19541
server module token config query value service counter agent trace gauge host handler 34774
thread token pool socket token socket status record query response service counter client 45301
query cache gauge metric server user level port commit field agent audit counter agent 35183
role window timeout access handler metric warning cache token 19862
token session window status report access queue warning query response access 47736
port status config retry agent 95615
interval config warning record status index host interval field stream level 51162
record pool config service client retry access record retry counter handler channel 59942
debug metric token rollback client commit 16945
timeout client client patch role 82764
timeout client schema gauge gauge server port response role port request token handler socket 28860
socket status error config 1127
host audit audit session client thread host queue channel socket 17876
pool query pool index retry update batch counter record 76557
value cache timeout trace error 93314
host field patch trace schema timeout 92499
agent client error update access stream pool level request report config 3387
response metric config module stream field trace index counter 75375
buffer socket request channel thread value host token role report table interval config batch 30134
socket field table audit stream 82957
session handler host trace gauge gauge port buffer index metric cache port service 68762
record client stream schema 8684
status patch rollback counter query audit update gauge response agent buffer 27644
counter error field role user agent audit field 70404
server metric module agent service rollback gauge query 97937
retry response client token value 33346
queue index pool retry access queue 84343
service module patch timeout pool thread agent index index table index 71293
rollback buffer table field debug report handler interval 13095
report counter agent retry record port batch schema client 50196
socket warning response session metric buffer module counter schema level thread queue socket channel 75164
rollback commit report config user response window role service field 75241
warning retry trace query channel port retry request value 69519
error server batch window 83029
config service buffer stream counter request status batch buffer 85715
query report thread thread rollback level config buffer user counter batch host service 30144
query port host patch table response status status agent record session session 79857
server user status client index report schema audit queue request 80368
module window update status buffer 93609
schema buffer level config agent 61573
update schema host request buffer 86764
channel response session stream stream gauge stream 78782
commit buffer interval service query request index 4160
status client client role trace batch buffer gauge 7106
timeout stream window rollback commit metric warning commit index cache 24266
module service query channel host trace token token thread rollback retry handler 21395
server queue query port level report 69407
retry patch record batch error patch trace access audit queue warning report service query 32328
channel port table client host level error timeout session 99914
stream table agent schema 25662
record metric queue handler gauge audit session session user counter error 14414
role report handler queue socket value queue user retry 85717
host user trace token 47017
record pool config stream 30450
config error response host counter timeout interval interval 60065
pool field handler metric 46916
server server debug host metric interval counter 61784
agent commit timeout window debug rollback agent module buffer rollback token gauge 34200
thread patch buffer agent audit socket table 63888
update socket retry patch access client status queue record rollback response role audit patch 67118
host patch metric batch thread commit value batch field socket port debug 39882
client socket port trace user queue socket retry access error update 30714
pool retry error commit field role gauge pool pool index 92282
record error stream rollback request access module value 78796
retry gauge service stream request query handler client timeout 14057
value rollback config batch server value error user trace metric socket token 55094
debug table query request stream port retry response warning commit value stream 95660
timeout request gauge host query 33179
interval value host metric client table 23045
cache updat