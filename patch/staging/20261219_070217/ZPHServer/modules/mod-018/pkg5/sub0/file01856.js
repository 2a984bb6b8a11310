# file 1856 of ZPHServer
commit 28296
patch value table thread 94337
stream debug service error warning handler batch pool audit 56547
patch window pool agent rollback debug trace role 27665
schema report patch port port host 7750
schema pool report access 93275
metric batch warning audit user channel port 7343
index buffer queue response timeout status user pool batch error counter agent value 74354
timeout level trace retry client status session pool socket batch retry server schema debug 48948
channel pool error metric trace handler 18512
channel retry status patch timeout service value debug response response 58050
level request window error response config 84895
error index module module agent token interval host port host session 83619
field level port metric cache session debug warning audit value thread session stream 51291
socket trace host service module stream client session interval gauge handler index 60354
thread access record channel gauge pool counter warning queue config retry 64434
request table gauge counter debug audit stream 63304
gauge pool token server token field thread 78873
warning handler response role retry host 63312
update client interval config level pool query pool record commit trace table patch service 83774
request level module channel record counter 29121
window thread level error request server agent metric module trace rollback batch audit 92904
status buffer socket session audit thread queue window schema handler interval client 20272
rollback channel host port client commit report socket server cache role 54656
channel request module user index trace client service 48028
debug queue batch update module role pool trace session stream query 24019
session access commit response client pool rollback metric session 73149
status level batch thread value batch field report level socket channel schema 38515
stream status retry cache server host 35295
window counter level rollback level 63065
thread index status stream timeou