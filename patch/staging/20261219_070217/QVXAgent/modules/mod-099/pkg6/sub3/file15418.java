# file 15418 of QVXAgent
t client field table error thread token rollback rollback config index agent 71531
access port token server field query user commit 64696
server debug audit token host timeout 56122
audit queue value batch index window report retry commit queue 72286
thread audit client rollback update metric patch field agent patch pool query response buffer 90827
service socket port buffer field 9816
patch stream status record 63167
module stream interval server client commit queue thread trace record index 86364
error agent value port rollback timeout service thread role thread access server table debug 26245
request table field value agent port level trace report server user trace agent 33303
interval buffer field pool cache patch buffer pool 82397
patch handler channel record user query table counter interval report level service session batch 12286
window thread patch trace trace service server 61834
update thread server report metric batch server role agent pool 57982
metric update cache warning 2622
response trace client value commit patch client trace update timeout port metric record server 57759
server level port rollback 89467
audit query retry server timeout module table stream index session error 84823
pool retry queue access status error agent error stream interval value 8076
socket retry level counter pool agent token retry session timeout gauge client host 36055
stream batch index window window role value schema retry gauge request 64211
commit record window report cache stream token user queue rollback retry server thread index 91780
host gauge rollback gauge server interval queue service field schema port retry update agent 50069
retry timeout index session patch session counter gauge thread 80292
rollback module debug server 466
update buffer module rollback timeout thread channel channel audit channel acces