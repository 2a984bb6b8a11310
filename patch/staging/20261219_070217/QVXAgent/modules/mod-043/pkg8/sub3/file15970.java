# file 15970 of QVXAgent
 stream table 48714
field debug request session service batch debug commit stream interval channel session channel index 38024
level channel pool cache debug table field metric level commit status channel 41236
schema metric schema thread access 9078
agent record warning channel handler trace request update role port server 39268
host retry report module handler error interval schema agent rollback 80896
agent trace counter stream report client status 5664
response access schema audit batch 76980
update session stream update pool retry audit index 91181
update counter counter token pool gauge response audit 9933
pool timeout config batch batch status access query record debug session 360
cache metric module window level interval thread audit metric 70933
token warning service gauge cache table metric role report token config 15558
interval token gauge level table thread value 19828
level user role response field response 81276
timeout window value request status interval level rollback 80112
service query table level gauge response access rollback 38999
commit commit update retry request 65954
cache query host thread window metric retry user schema 3646
user commit response config record 92551
channel commit audit rollback stream batch retry window counter server pool role 42577
commit error stream user report update config host update token 76494
level window config level report record timeout query schema batch service status channel request 92868
cache interval service role host request stream window record trace debug 55289
client audit request cache schema user query gauge access handler session 61092
window rollback schema timeout index status 13742
thread value rollback thread token error trace commit channel status schema counter 28516
query audit rollback server thread level agent stream thread warning config port 82594
host host user commit batch patch client field warning field module cache channel 37126
request handler socket counter service 82935
user config gauge patch trace token level status commit service 585
request error access module retry cache error batch cache trace 40850
patch user trace interval index warning patch metric 11536
handler port service field patch config stream config server cache commit report agent 43018
pool role queue thread error value gauge schema report debug user 26160
request port pool counter session stream cache retry host host session schema 97193
interval interval error record batch query thread record server config 35867
schema config token index query warning request pool field metric metric error metric access 45863
index status commit response config patch cache metric pool agent buffer metric interval 65586
service rollback server port 14140
field retry trace update index table gauge metric field status record cache 1598
warning commit field trace session 56120
rollback index timeout timeout 13469
client response token counter user 70136
cache interval counter response timeout field field status session role field agent index 43668
trace server patch timeout buffer update record commit patch queue server port socket 65312
rol