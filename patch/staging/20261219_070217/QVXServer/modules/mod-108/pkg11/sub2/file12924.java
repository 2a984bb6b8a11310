# file 12924 of QVXServer
m 57611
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
host pool socket update metric config interval session update server report 46804
thread debug channel report 76449
role gauge queue commit table pool query error metric module field config module 18415
module agent service level status port cache value 13622
host pool agent port channel config port access module request session cache interval warning 65423
status port window query counter warning 12820
pool warning thread user error 50159
response trace module retry debug warning interval port query 90281
warning retry level rollback error 15309
index access batch request config config config queue socket 40301
commit trace stream service commit error buffer debug report module audit audit token 55111
record channel interval value warning report 67391
port host counter counter batch port host request 86235
server response session handler interval trace user field 96507
queue patch access cache patch debug error port port server cache field port access 38290
port host handler host cache window counter 10147
metric patch socket token agent token service service use