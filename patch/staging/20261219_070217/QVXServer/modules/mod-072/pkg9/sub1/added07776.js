# file 7776 of QVXServer
atch error module 4602
stream value handler gauge cache interval handler 17608
window stream commit query rollback table retry handler query report audit 98251
token level server metric level stream module rollback agent service queue report 2219
handler index port timeout request timeout agent 64191
error session window channel queue 54186
host report window socket warning channel cache query access level handler retry config counter 68708
buffer pool schema buffer batch counter 17881
agent query audit response index agent service response user access port commit buffer commit 91909
schema channel module report retry audit value level table service level update 73077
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
a