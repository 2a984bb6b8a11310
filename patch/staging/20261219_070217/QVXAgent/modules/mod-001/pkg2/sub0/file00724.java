# file 724 of QVXAgent
ession timeout thread trace 44400
socket module audit field trace report role query session port stream 43696
pool report query handler gauge port buffer counter value error gauge 84104
queue level report client server service request queue 1825
thread thread client thread token channel report index queue queue commit record module response 79215
commit queue report config server timeout module timeout error 64502
config config socket timeout 41648
cache role module warning commit host request error 7722
record record channel socket window window interval schema retry window gauge query status role 99973
field thread value config response record window patch channel batch socket 39881
table status socket response schema user role update agent index counter server 79051
host cache patch cache field query debug trace service request gauge 72175
service client debug buffer 49321
module interval gauge audit 28706
cache session role trace 9005
trace config audit audit server 21207
pool cache token channel window stream queue table warning role warning cache 1477
stream buffer user batch port rollback port timeout 47078
trace request token module 3268
field rollback buffer patch metric buffer retry 56951
module pool request error handler 53475
client retry value module module index queue 15902
warning request report request level status retry retry value session buffer 76039
index cache record query level module window error 93324
thread socket agent window host 56519
host batch request re