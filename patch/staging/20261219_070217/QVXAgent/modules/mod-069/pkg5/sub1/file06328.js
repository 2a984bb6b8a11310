# file 6328 of QVXAgent
counter service 7301
debug channel rollback patch timeout schema handler rollback config 21376
handler timeout handler patch cache request counter session value client service commit buffer 96461
schema schema warning port server session handler value service query status 41367
agent counter role response interval counter service access config 77794
agent record window access debug level trace module request client stream 5866
update audit gauge token patch value client 46064
commit host response client counter interval index window batch query module metric 70485
retry cache timeout server update field metric timeout 19901
schema report access access user module timeout warning 26823
module handler stream window rollback patch pool retry 92735
cache rollback index patch service commit trace host 28269
client server handler user window commit agent agent response trace error update 54574
commit timeout batch record status queue 79027
batch status handler error timeout retry index queue agent port retry 11350
user handler role token error queue debug query window server role 75033
server batch user request counter counter status status table index port 1807
response report commit host table index host token field window patch buffer 61142
report error timeout warning patch user timeout update client gauge query stream status trace 86320
retry record cache query commit window buffer port 55944
client report retry port request record debug 12924
role client report window interval request session counter 54438
module pool server field report service client retry 78691
socket table queue request role 49662
pool value user value thread value client report interval table report request role 9375
channel access token pool config field interval interval request access pool 37547
stream batch buffer thread 88771
query agent client debug stream rollback level 40135
thread table table trace record config thread thread host 76717
update commit timeout commit status metric server 75457
patch record patch batch query query 66365
debug query buffer request 59028
debug access cache stream level 73001
response thread buffer level request agent port rollback response cache 64658
server channel handler metric rollback stream 96046
error counter config token 94694
user schema record rollback 16820
interval interval report thread counter socket counter handler trace service agent service 51802
socket counter schema access access window agent agent batch token response service 55785
commit module error retry buffer value pool service metric window token warning queue 6588
error server interval token rollback 81098
batch request batch value channel counter table level rollback commit client patch metric 26195
token request module host client 70326
debug config buffer trace buffer schema session config response config port rollback batch buffer 96752
update access value rollback warning 81779
patch token agent token metric channel socket port window update level warning commit debug 47729
field error interval token warning cache queue level interval index thread window host debug 44467
warning update handler rollback cache query request index server config warning 90020
role pool config gauge record window timeout role config queue request trace schema request 94474
socket warning stream window request index metric 29172
user thread trace stream port status update handler commit 81551
schema record role interval query cache record 8273
host index query level user trace response buffer metric 73624
metric socket update index field value config batch token update counter counter 1904
port queue host response record retry role status 6541
channel interval request update request p