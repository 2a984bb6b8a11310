# file 12009 of QVXServer
request debug host level 94209
error value cache rollback metric thread cache value buffer metric metric buffer 22973
rollback socket field user buffer session field host error pool batch level window 79943
schema config thread counter server index host 36390
user window debug field error table table warning request socket error port metric 70645
index update status commit index pool access agent service audit access 64922
rollback table counter timeout warning handler 80228
commit thread response schema retry access index response port request port 65238
update pool request service level socket error value service level 45178
agent socket access gauge module role gauge metric index 46669
agent index commit access client 2031
buffer debug gauge timeout user rollback session index role request trace index 84023
status retry role report commit trace commit field session status 83480
gauge gauge user query channel status timeout pool user record field 32415
status audit request cache metric channel host retry rollback role queue metric host 98679
access schema token queue field 51156
metric field audit debug agent service handler error level server socket request module update 4645
patch cache pool value port warning request socket cache field cache 27383
trace debug schema window module host channel field thread commit server schema host module 31157
access window commit role audit queue value field audit level schema update 66169
level queue socket audit 45053
trace client token error timeout warning agent rollback 73841
handler query queue table buffer gauge value report retry counter 43604
warning host channel role 6309
metric module error token field token schema window 38985
queue debug debug record level schema query handler 70178
batch retry stream debug commit 68313
stream index buffer access rollback retry batch access counter 51982
module session config commit 40138
session update level role access table stream session service retry agent query channel client 6618
user buffer level user error session access audit handler buffer server 20526
warning timeout timeout index audit user socket response socket config index 10129
host pool thread index gauge request field 68093
role config socket access stream port socket queue service value commit update batch schema 78060
stream host pool field config retry agent module request error debug session module patch 77323
thread config table thread session warning window audit 6632
rollback request warning interval table queue interval retry batch error role table 21812
stream patch role table table agent error config audit retry batch 45020
session request report service module rollback retry counter token 81081
warning value gauge schema field 22239
config buffer stream query metric warning metric level interval channel metric index 82452
audit session field agent trace window commit value cache error socket channel value 7431
patch window agent socket timeout queue host 48629
handler interval thread server report 46495
trace server response table window error thread thread metric 85942
service field pool query session cache role interval pool 24782
audit debug update socket module response schema index timeout index table rollback error 83683
rollback audit stream status session token gauge table 15261
cache token status thread channel interval channel host batch response 54058
audit level port value stream channel 14856
interval response host field update session table metric status gauge stream index agent 62784
interval socket pool client host report thread field handler pool 51895
queue port index cache interval agent thread token 21690
stream query stream status client audit level token counter debug table 77844
warning value cache request queue channel counter server rollback module token role user 80307
rollback handler pool window response field batch resp