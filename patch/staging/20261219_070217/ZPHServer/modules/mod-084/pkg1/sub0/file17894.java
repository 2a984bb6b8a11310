# file 17894 of ZPHServer
 retry commit 96595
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
socket stream server service buffer stream update value 83796
cache index metric session cache socket retry session field request query schema field 54229
session socket schema audit timeout token timeout record 51468
record cache pool status stream host window channel stream 79105
index user socket report commit counter batch rollback rollback client debug cache query counter 85331
error record value response metric port 83161
socket user gauge response queue timeout service error retry field token queue cache 23767
trace update channel client warning record socket commit session buffer warning error patch le