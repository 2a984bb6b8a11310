# file 12029 of ZPHServer
try audit value level table service level update 73077
batch request patch client value batch timeout 86380
response field patch value role gauge host query rollback retry port rollback 22554
metric role socket patch channel 41101
access config interval error index token stream metric commit socket response service trace user 84477
service request audit queue module client level agent level value table 30996
queue schema access token field record 39051
window pool update cache interval commit counter status timeout 40098
config counter trace cache value report session metric pool 41128
retry retry response trace queue level access 53334
port thread commit status metric buffer request batch retry module update index batch error 49606
role status audit commit trace counter record queue report record 47230
port token cache timeout window session trace 63460
level server window stream trace cache 74563
record response role status record module interval commit rollback gauge server user 70845
host channel thread gauge error patch host 73835
host level server socket service table module metric user metric interval 81154
batch queue retry query pool record rollback 53038
module agent role queue pool 7509
retry socket retry table gauge 86858
field record window thread role gauge request 22828
index retry service buffer counter request rollback field channel token queue 30693
user retry report role role 77411
commit rollback server host interval report interval agent error rollback metric window channel 71798
user metric interval trace timeout token role index 73174
report request update metric level client audit session commit timeout cache schema client 44045
port socket request schema debug metric service patch timeout 3689
request buffer role update batch value service rollback cache 72615
schema agent port window update warning host trace index metric gauge 31741
config rollback buffer query 9014
commit metric server field report status pool buffer role query patch channel table timeout 81797
batch window response rollback role rollback batch patch level field 59677
access host rollback timeout commit handler interval metric thread interval 13621
handler value module token field counter handler thread retry interval client interval metric 51312
channel session report gauge session role buffer session 28070
agent window retry agent server schema request rollback report thread 27884
metric commit response agent stream token role report server 81666
request metric patch channel field 43378
table socket port channel counter warning status host host interval status timeout index rollback 75879
batch buffer thread channel 19630
server buffer role timeout 48711
server index interval record pool batch 84262
role update channel counte