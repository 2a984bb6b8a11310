# file 3143 of ZPHServer
dler debug user host 18353
value error token channel patch gauge update port port token config session metric table 77962
request session module batch rollback gauge access 44801
service token config pool config level module timeout token handler update queue 41008
user index thread response update report gauge patch trace response patch server pool 59928
port host retry value index update stream patch schema query index host request report 77910
rollback counter user rollback record table pool gauge 88244
window role handler debug pool response debug thread 77222
query module window value commit pool token config field batch schema cache debug debug 87492
report field record server server stream interval socket 64129
retry record index patch client access buffer gauge timeout query table 49451
counter port update metric update table index counter update stream user batch 76536
timeout config audit token metric 99830
buffer socket request session debug request user counter handler timeout user commit client gauge 37972
response module batch retry role report field timeout response update interval gauge access stream 20445
debug session client table error debug response handler cache 55351
level token trace token port 53259
interval field retry status update 5992
stream service index token error window debug batch 71485
value report socket cache access error handler warning table cache schema buffer 25277
trace status commit field 23412
metric channel table user level thread table port role client 28103
token module config role pool update buffer response module gauge record handler error query 6420
debug query debug port host socket value service handler request counter agent interval 4215
record audit index service request handler handler counter commit user role cache 97447
interval response service handler level server value value counter metric cache 31973
index token request patch 76859
interval gauge metric metric response counter metric service debug host schema value server 80092
batch report retry request role handler value warning handler 97168
thread error record session metric metric handler host cache trace retry gauge table 95802
agent patch config port pool window module gauge port 39676
batch field role stream record commit session cache 11042
thread session value status field error channel gauge commit token 91305
level gauge timeout host batch response schema buffer record audit response user 99782
rollback timeout port report access response queue trace 30441
handler debug gauge batch agent au