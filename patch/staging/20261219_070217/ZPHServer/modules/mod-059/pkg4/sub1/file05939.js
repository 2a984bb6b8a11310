# file 5939 of ZPHServer
 warning patch debug timeout trace index gauge user 57627
trace field role stream session role error queue status value client 81662
update module counter update retry gauge query table 78992
patch access timeout audit token host status 65661
token status request access access commit 69868
token buffer module token batch index buffer 27294
patch pool error request warning report config counter config handler pool patch client retry 60205
timeout user token response timeout warning host status 96121
thread response metric record value debug port request buffer window window metric schema 61740
cache batch handler token query 41946
warning index gauge stream schema error thread access access 52233
cache batch response batch request token record 84814
client level pool level window client patch queue metric port role thread 69853
warning interval status trace server 73163
metric handler metric counter table metric port update thread commit audit cache 65557
record timeout token value config thread module request level debug commit stream window 97351
pool counter update pool service query field debug field retry 7507
gauge metric timeout stream update response port socket 78802
level response port error handler value stream warning table metric 78802
stream query window request trace buffer warning metric field report field level 55261
user stream gauge timeout session config patch 276
session table handler gauge status 95814
buffer server timeout channel trace host buffer commit host trace thread server debug status 78283
interval host timeout config 58720
module audit server thread patch record schema status host table response counter port 929
metric buffer retry query field request batch module 87834
update schema error batch error host thread timeout status queue 46904
access rollback token access socket batch queue warning value schema patch batch thread request 99394
buffer metric index socket field metric role 31981
port patch cache queue level access socket agent token queue 63019
gauge buffer schema server patch timeout patch 46441
table level report patch index metric thread port handler index thread pool 65646
table field batch error client 83035
trace host index access value report window channel 45712
status update value channel rollback interval metric counter level 69573
schema socket window agent timeout port window server commit client queue channel 92595
interval schema warning host audit thread role response record token commit gauge socket 49332
thread client client field table error thread token rollback rollback config index agent 71531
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
socket retry level counter pool agent token retry session timeout gauge client host 