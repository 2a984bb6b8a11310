# file 14659 of QVXAgent
socket value timeout 1494
server port timeout report handler value user metric session query audit level 27933
pool role counter token service error handler socket cache update value client update 82799
value buffer agent agent 51244
status value token stream timeout debug record thread buffer gauge update retry 98952
timeout config field value service interval schema port commit config session trace buffer 62031
socket server table queue agent thread warning queue query host 10890
metric query host access rollback table agent 78437
handler user pool agent port handler retry request debug 802
update query config module window 92717
stream update queue request stream trace handler role warning queue 40088
error server retry index warning stream batch 29765
handler server commit metric interval timeout host 15109
session schema request value 30149
metric batch stream record response rollback patch request status 77177
role thread host access role index host response debug value stream 2349
host query user field access value index channel agent index record audit 3326
module level counter cache index field handler error value 15486
audit response index thread role access service user 11202
token index metric socket cache 68997
gauge value counter port warning debug config port report config 32602
schema cache update buffer debug schema interval buffer 79568
commit window gauge field user channel channel user 74702
gauge session warning queue window index field window report config service batch 82519
commit host response role cache patch queue agent host gauge socket record cache 47568
response rollback token commit query 20382
counter window module host index gauge report client module query queue port port queue 63306
socket metric warning value agent metric host thread server error host role 6010
patch pool queue index user rollback port batch error socket trace 8431
handler window level access interval interval 73233
schema cache port status host batch window user access 38261
stream retry audit channel patch 59480
token record channel level config table host token 20553
retry index value timeout audit error value channel module thread index request 29441
agent socket status rollback rollback query buffer session role value table 27069
table counter audit retry warning level user server error