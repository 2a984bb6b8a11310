# file 11337 of QVXServer
nnel record 97810
retry warning commit host token client debug interval trace 84813
query client user debug 22532
schema interval window value client token update cache level counter field agent 8521
agent response client server stream client field table error commit timeout cache patch server 48310
debug gauge config patch port timeout timeout agent token queue response window response 25092
module schema record schema window channel index handler pool user interval request pool interval 54000
index thread value audit retry query metric 31328
client table update thread retry audit access warning stream 13059
cache batch gauge client 48177
retry user commit retry port pool index 73382
access thread module role channel handler stream queue warning interval 6513
audit query response window timeout debug report report 59159
service value stream host timeout server 50187
host value request level thread level 14391
commit response batch channel 29291
query gauge schema role config queue table window agent value token user 37914
access cache field counter channel audit index user request commit query thread 54756
module counter client buffer access access query schema gauge 86848
role host port window 42305
trace session service status metric report host 78726
schema retry status token 69445
query gauge patch interval warning queue access report report handler window error window update 308
role server value host status role value update user patch 79648
channel patch thread pool window patch schema user table handler queue 42015
channel update status level host host response pool debug 30778
config update patch pool 98885
record rollback rollback rollback interval retry pool commit thread 48938
session queue agent record audit request debug index host report trace debug host value 59313
interval query query error value thread gauge level 41916
schema counter query index stream access module socket patch channel interval port audit 23888
audit record timeout response cache counter 23954
table query config warning thread error interval error commit window interval warning timeout 97412
table user gauge cache access socket update index host warning stream 40077
warning response port schema commit field session value server 60552
audit warning channel error thread 13272
agent batch commit client access record thread audit field level error pool 21872
patch channel field port cache server 86059
update config stream response field schema pool service patch schema socket batch config 48010
commit rollback index session gauge config 68319
request status update response record timeout commit handler 34959
queue audit field thread request value thread table client channel 71705
batch audit index port queue window 52447
stream query warning role counter host thread audit agent client 9438
config audit field patch channel warning gauge service port server debug stream metric session 61526
warning role index schema token rollback client commit commit thread gauge counter counter client 8084
debug port trace value request client commit port update config cache window 38040
patch config port pool error timeout buffer server cache pool 28251
retry interval server table handler batch debug 3133
update warning timeout retry rollback port session 53689
thread debug schema patch module metric 49067
access patc