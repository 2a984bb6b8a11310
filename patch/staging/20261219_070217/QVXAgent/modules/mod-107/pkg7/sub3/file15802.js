# file 15802 of QVXAgent
atch cache window stream access debug interval session service level service stream cache 32917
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
level field handler table response service channel 