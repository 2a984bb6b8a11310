# file 3808 of QVXAgent
 response value buffer debug request buffer module 83127
buffer warning table gauge service port window handler response level query socket 48273
stream config debug patch window service channel config audit counter commit error client commit 4991
client handler metric stream agent server metric 78201
batch warning port rollback trace channel 12356
queue stream request service cache host query 7178
queue queue debug audit retry trace error role counter 75499
module update response retry retry user server commit window commit 18178
report channel channel metric token interval config error window agent client rollback record 61902
stream user report agent commit 75825
error gauge stream record window server host response stream 88818
user interval client queue trace warning schema report 97523
client gauge audit trace patch user query table 15616
pool interval counter port service window thread role report interval gauge token 43786
commit cache metric timeout config channel token access agent query token token session 87957
timeout error record thread query timeout 33842
service schema error batch config batch token host 33502
batch handler debug schema metric table 18752
warning trace access patch value status gauge stream handler retry 68893
module user patch index audit 91525
queue patch batch error 18397
debug stream pool interval debug queue agent socket access cache queue 96818
stream gauge socket role query level agent queue response field config status interval module 55575
access cache table error agent patch 9019
gauge module access report response role 25005
pool update response agent stream rollback status host record level channel window debug metric 8707
timeout access agent timeout field pool 73428
batch role query agent schema channel buffer field 71399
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
role win