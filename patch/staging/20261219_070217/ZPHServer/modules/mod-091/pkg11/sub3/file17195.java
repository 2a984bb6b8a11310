# file 17195 of ZPHServer
eam query trace config socket stream stream batch value record 52215
gauge schema table socket commit config stream service error batch token 33036
handler warning counter update record index counter 73106
token access error response server 37197
server metric channel window thread rollback server trace commit update service batch 75365
handler response service trace timeout agent thread error 54560
audit pool report access patch buffer token value session warning query gauge commit field 96237
service record counter field index response report retry commit 96595
warning access counter batch token session interval socket stream counter 28486
pool port pool module table stream 16752
client token commit debug buffer rollback port audit batch commit index session stream 59831
index value module window pool 94746
client user value audit window metric client table report server 3611
counter stream host retry pool queue commit report window update record schema counter 86600
cache user report port query value server table 11356
server config patch user module role service queue record 82711
level module warning status level 65884
session cache queue token warning module response batch access agent 40975
token value error value handler 18837
gauge host cache update trace module server 59735
server report stream commit report user schema 91481
error queue access audit config warning 52568
patch cache window stream access debug interval session service level service stream cache 32917
handler buffer session pool module trace value queue token 3865
rollback gauge pool queue index patch 14747
channel module update token status host patch patch 97567
window interval module field stream socket batch client 38178
trace error window pool audit 80609
module warning agent debug module window table trace retry socket 35989
trace handler cache metric port report config counter 37089
port cache role host 58817
server timeout access queue table queue cache channel retry gauge update gauge 19465
patch buffer config counter value interval channel 98855
socket handler timeout commit trace host 93145
response rollback patch client response agent debug 51814
error role batch status report service socket gauge 49258
user server port user rollback cache session port 15301
socket st