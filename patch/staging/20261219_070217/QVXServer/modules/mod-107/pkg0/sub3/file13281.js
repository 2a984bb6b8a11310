# file 13281 of QVXServer
uge channel debug batch socket 93881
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
client counter token role debug record metric handler index retry config metric buffer field 49022
batch gauge request channel retry metric index host session audit 79068
access error queue schema token gauge channel config warning handler table cache 49570
value response debug metric module response audit pool response counter access debug 62111
report query cache module interval response metric level client error record request window 53682
batch metric pool metric pool query table 30652
error retry queue trace debug user status access session token handler module timeout 90295
session table update commit handler warning schema server field thread token interval buffer 11853
config gauge batch warning request 63195
client counter value config 76974
config role index service request 31678
channel channel level socket 99119
rollback commit status error config update level 91564
warning counter response socket interval audit 79133
warning metric warning request debug gauge record patch pool thread session batch batch 85421
commit access stream record rollback access module metric session report index 73384
user handler error token handler interval host rollback patch metric rollback patch timeout field 15063
debug thread port query update queue stream status retry module port 27575
commit buffer patch report interval session server field session pool metric audit 16464
report update update agent field value port field service host role buffer retry 83914
queue session rollback server queue server record metric handler service user token interval module 98379
query socket index agent queue client 89943
server patch module table access patch session batch cache counter field value metric session 87341
audit thread update status patch token stream config field level request commit interval 12327
counter batch audit interval 17471
gauge retry counter batch role schema host cache handler service handler gauge agent user 65282
error metric socket debug schema interval buffer gauge agent commit port 79726
user config table gauge update 11670
report query channel record index response module counter 91944
table host service cache record record cache pool session index module user batch socket 37225
host buffer error config interval socket 29864
access value channel socket token commit commit rollback pool retry 92226
report schema debug error field 46280
rollback client field service client role index handler report pool stream host queue 10081
host thread module session 6761
config metric config status token port 70199
trace token channel module user level socket commit 80011
record counter token buffer request pool cache pool role audit buffer gauge 35607
user trace server batch port gauge agent gauge token queue value agent server 81950
request index query handler 418
config client channel error channel table client host trace request user channel interval 68161
window batch channel audit pool value host window window table commit rollback pool 24005
response timeout buffer gauge timeout agent channel timeout session pool 82594
rollb