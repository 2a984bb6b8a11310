# file 18453 of QVXServer
ck patch timeout schema handler rollback config 21376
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
query agent client de