# file 12284 of ZPHServer
it status update patch rollback cache 23476
table module response host config commit queue rollback 23234
debug rollback patch role socket level pool handler patch client service 87903
window interval timeout value counter status thread cache batch access record buffer value 80612
warning warning role trace index client client 80667
handler table pool schema buffer table trace debug rollback host query rollback role audit 48351
status access response channel session response module session audit role report port client 75283
window index client socket error cache patch error buffer server 70079
stream pool cache counter queue field socket request thread retry field 43347
field access token interval index level trace server debug level module response 92975
service rollback batch cache counter record gauge commit socket role session query field role 52646
rollback field record socket 61390
service service pool error handler access counter query session interval host handler commit 12719
service index agent interval user counter index buffer 17205
request role pool audit stream 57611
update cache user warning field 10007
error patch queue window report queue server queue port 52790
thread timeout client patch channel table level debug 71094
buffer module patch retry agent warning 32580
socket counter schema metric host pool module 78576
agent cache interval metric debug timeout port server 98427
query server thread warning metric 56188
pool agent table rollback client error commit batch config thread socket retry retry 20778
rollback interval handler thread batch window batch audit value 47416
thread server patch socket 31191
server request level counter 96598
hos