# file 12600 of QVXServer
ug record status field window session config schema debug gauge 11728
timeout gauge warning gauge 64678
config request patch channel level table handler field channel counter commit thread record 32877
schema socket request report timeout counter trace rollback record 84224
timeout thread commit field commit 27099
user cache trace error commit host service port service audit handler 50418
batch queue debug thread service debug 95019
index config audit queue timeout commit table stream commit 37208
timeout patch port cache counter 94774
counter channel metric role agent config status interval module debug report stream record 11668
client batch commit value 88515
query server value pool request gauge handler buffer debug 79581
thread config queue request retry thread value error report error schema session index report 23368
socket access handler audit socket 24869
record socket batch port field user 7102
response config table table metric socket cache service request warning metric role batch window 89610
window debug table query handler metric module audit thread schema 7726
handler server field module pool audit audit value trace warning thread 81700
report port response trace status service client schema table socket error 88475
response patch retry warning metric request 96215
response warning query handler metric interval gauge gauge host socket 62679
field agent timeout port socket timeout metric 38845
commit token socket agent 40265
audit token session record metric schema access trace session 9115
schema record level gauge update patch agent audit table value token status 309
request agent metric response config role 37263
role patch audit gauge status report session 1414
debug socket config gauge 94684
schema queue batch host user 68048