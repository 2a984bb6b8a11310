# file 8315 of ZPHServer
ead rollback server trace commit update service batch 75365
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
socket stream server service buffer stream update value 83796
cache index metric session cache socket retry session field request query schema field 54229
session socket schema audit timeout token timeout record 51468
record cache pool status stream host window channel stream 79105
index user socket report commit counter batch rollback rollback client debug cache query counter 85331
error record value response metric port 83161
socket user gauge response queue timeout service error retry field token queue cache 23767
trace update channel client warning record socket commit session buffer warning error patch level 9439
cache schema role token metric queue 68172
window port commit patch audit 54925
server schema host module 56054
commit access access config pool session request session interval handler handler access client service 44709
audit handler patch pool record gauge port interval token service 20102
token session retry request service 68133
response interval port audit warning session config buffer service commit pool trace token handler 67160
timeout window user commit status 18492
batch pool debug level audit handler rollback 74590
metric cache response index service config record thread update metric 30163
port window window timeout report schema 48467
level batch window index error agent query port port 45507
counter server service role batch counter role module counter debug batch 92457
cache record agent counter commit debug cache 25969
access channel config role debug request request index cache counter 58237
level field handler table response service channel cache port 86459
request audit request field batch schema 790
server batch index token queue table retry schema token role record debug window pool 97235
patch queue thread table update interval retry session 97142
access session commit status role metric counter commit schema socket handler 42540
server patch host module agent interval patch index 39688
table access window user retry gauge table port index audit thread 98035
socket report server rollback queue pool window 92385
thread host retry trace interval metric 47210
user update agent access channel query query interval token level rollback session 12380
role client warning trace 36561
thread role counter queue level index agent client service timeout 66469
field report schema batch status server 9443
schema patch error batch port session session role 79971
session token port response handler interval port debug gauge index trace buffer queue access 93680
batch schema cache update record query timeout window status config audit 87519
response error queue host service interval thread 54993
user window trace handler user socket 21277
port window module config patch update counter trace window request service stream session thread 16195
client level error record 49664
interval socket thread role batch 86906
index rollback handler module table module host rollback metric request port 91632
handler retry value cache 90892
stream status role debug queue request rollback patch query table timeout response counter trace 82144
cache table error index port client audit update metric table debug channel 79457
socket counter retry session server rollback counter client debug level 31377
response counter socket rollback metric value counter thread 11063
queue queue audit cache client module 85668
patch handler role index 40016
config session pool gauge patch thread record stream role batch thread query schema 19063
port batch report batch stream config 60260
role client table rollback config token batch value pool 13446
debug debug rollback table 38736
interval error debug stream queue commit port level update queue 60290
request se