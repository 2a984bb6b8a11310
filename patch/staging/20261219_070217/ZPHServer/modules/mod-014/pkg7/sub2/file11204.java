# file 11204 of ZPHServer
r config window rollback stream report schema port service index channel update access status 37486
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
thread token pool socket token socket status record query response service counte