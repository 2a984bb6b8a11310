# file 12943 of QVXAgent
level index query report record channel 27997
pool update update config trace interval session 87319
value window record status request 62751
value thread port error field trace thread 67516
thread service warning trace warning queue buffer user commit config pool status 29287
metric token trace queue host table 37551
thread timeout role config handler response retry gauge 18720
module server client patch index session buffer report port 85995
metric query thread window 24507
patch client socket rollback service port 9496
service record level retry audit rollback index token service response 89892
index token role access token retry host record level 24068
timeout batch field field 37170
session thread update channel status 75925
socket patch request error trace value session value config cache 58676
status update agent access trace record level query pool table 25564
timeout client field debug 97075
update module server metric 13566
error rollback session status 88389
agent buffer channel thread user interval role stream handler metric retry window audit warning 9512
handler metric update field 13264
retry stream timeout field access user timeout buffer port response server 92945
handler user buffer field server error client port trace timeout user 3179
timeout gauge service error client token audit schema thread report window patch role 36619
agent socket field access thread value access agent module handler field metric commit interval 21772
patch handler session batch request response error server record 8073
buffer table query role module session status 23672
trace warning window pool report error buffer batch gauge warning warning 25096
session query timeout stream update response update retry 98609
cache queue client value retry error record 96888
value field timeout module status debug table error 56772
request gauge channel debug batch socket 93881
level error host query warning timeout commit buffer 28134
status rollback user audit metric window stream request interval retry record 19368
record field handler error warning commit config query 20362
queue field user pool config level cache agent 48439
queue debug status field debug timeout patch buffer record batch 4948
counter pool report report pool session port user metric cache gauge channel config query 78581
level window thread trace role cache 76926
warning index config module gauge request warning user token module query audit server 99545
window cache handler audit status port user level debug window channel index value 35935
module response buffer service 28787
thread counter channel audit handler batch response retry batch update debug buffer 39051
token agent audit index module pool rollback patch config channel timeout field record 8143
level session role port queue timeout server pool response port 91321
rollback interval handler metric retry index cache trace error value thread user access patch 32582
queue stream socket trace channel batch handler pool 35248
trace value host service 56808
audit field channel port response warning audit trace status warning 65606
buffer service stream module index report error 71692
commit host debug patch retry audit thread window module config gauge 14416
access window index module gauge report session warning schema session index 15748
host commit agent role field server thread timeout 8856
commit pool thread level status audit 92294
response client report counter schema rollback cache client channel counter socket role 44729
window index timeout warning buffer 10925
agent host channel retry config socket handler 66410
window warning cache record channel queue retry agent 94522
index module handler buffer schema index index session request gauge schema 64420
config role channel buffer report 76005
user gauge table status timeout record queue level user table buffer 7607
status value record counter socket retry commit 4722
error counter request counter commit 18939
warning request status port port thread channel server 52608
stream response error socket thread request record status retry session client counter timeout 27362
window access role thread value warning report 35923
service stream retry level record pool 81129
update queue audit handler user request counter metric channel handler error value status status 1634
stream trace table timeout metric schema 28285
port buffer timeout debug metric rollback port level 43072
cache query client access 66857
audit schema role record 82945
debug counter batch channel status socket session stream request report client rollback trace 90903
audit port handler request token report rollback buffer interval 89935
value client level agent request service commit cache token counter rollback agent 35212
client counter token role debug record metric handler index ret