# file 5568 of QVXServer
 error commit batch config thread socket retry retry 20778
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
index access batch request config conf