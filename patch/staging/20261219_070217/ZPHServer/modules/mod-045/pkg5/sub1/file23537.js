# file 23537 of ZPHServer
r gauge metric patch 56467
module channel module service 56862
status audit metric debug level query report interval service debug 58001
access stream request query level stream level patch session 27249
server port module gauge 4917
rollback handler interval port channel thread queue module service server trace queue token metric 5706
user thread thread value handler thread audit cache 14086
thread host buffer config 20787
field status metric counter user metric query response error 7277
client pool role token pool role 35668
record update report metric config 45949
retry index queue retry config response record interval error metric queue 31487
buffer response timeout debug value error report gauge interval module interval socket audit cache 26817
warning timeout config level timeout 6170
host batch channel cache index role access value index user 71316
window update timeout stream query commit client 70932
audit session batch role stream request timeout port update counter token buffer 52103
patch buffer counter thread value stream channel pool 59111
handler table query server index timeout field 96681
batch error metric request role 55182
role schema user index queue 29031
agent buffer status record role access field table schema value buffer config value request 20092
access batch retry audit retry role commit session update config token response 86433
audit value table update update 69979
role metric handler buffer warning retry pool buffer schema trace field index status 75050
host handler response config 61342
warning counter table timeout role client record field 8121
schema debug level status port counter socket response client field 79990
schema config level host token session buffer buffer audit update 76816
service gauge cache client pool record batch 61313
agent table handler agent handler server error window handler rollback pool patch warning 85449
retry channel agent counter cache channel interval 37622
role interval stream module audit host warning 75319
thread handler table cache handler level thread pool batch interval pool port 95123
server port status user module index 59722
audit debug role module thread user port port request status gauge token 50877
commit request thread index patch token agent 51379
status audit record timeout 1124
response pool role port response patch 32769
metric update role trace batch query agent debug handler stream field handler thread 87035
metric request host audit thread access channel record server commit 29833
table pool user client module client socket timeout status token retry service 74888
response warning access gauge trace status audit 35906
index channel role metric 20723
table query metric counter timeout 91232
service debug access role channel warning patch commit service socket 7814
window debug table port 8212
trace index patch counter error rollback config response gauge 73881
cache error record error 85324
token counter debug pool gauge 3107
service config channel socket pool session agent value counter metric retry report table 81565
index pool index warning module 79721
metric field user interval level 90562
agent value token value level session 7290
buffer config trace value debug 49671
record queue queue metric window agent rollback server 48863
stream window window query channel access 57564
field user field index audit port host thread update metric server session error 14697
timeout stream config counter host warning module cache client port schema metric 89998
channel batch trace queue 56265
handler field status status buffer token query role patch debug response rollback rollback server 75986
handler role server update host gauge agen