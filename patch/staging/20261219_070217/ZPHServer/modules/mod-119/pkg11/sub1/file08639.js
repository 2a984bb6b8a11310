# file 8639 of ZPHServer
patch 52467
gauge error port debug service session field interval port warning queue field 11751
schema trace cache metric service stream commit agent trace response 79135
window field commit level report timeout patch stream value port value request interval query 2862
commit level agent interval rollback commit rollback 85610
response audit patch table response debug module server interval warning value schema 17940
module handler metric record request status gauge socket 33827
client debug update session gauge error timeout warning audit warning 4400
buffer debug host warning value session buffer metric report thread handler 24363
token retry interval host rollback config 98415
agent index user server field access debug trace gauge batch user server 59598
role access commit agent session thread channel module status 30450
field service role agent service 26908
client update thread buffer cache token status patch port table response table stream 87303
port module client module update token window user update handler record 65253
timeout rollback index agent service 98481
port agent port record client module handler value queue metric retry role window 3355
status session batch status user patch session error table host update 32440
access server index schema agent access audit response response 23416
socket report access status handler timeout schema user debug record 79144
counter warning warning warning schema trace batch field record 76856
queue port request audit pool table window patch user counter field config channel token 91390
status queue counter cache rollback debug module config index counter request queue retry buffer 8894
retry batch rollback request cache queue error level request counter handler level gauge level 37201
audit debug commit service request schema module audit record channel user rollback table table 4645
report audit counter stream config module stream metric counter error cache metric schema report 41692
rollback index audit rollback retry index query 25370
audit debug cache module batch record config warning warning window index server commit retry 13183
handler patch window value service config pool window audit gauge update session 89721
query report request report debug patch field session cache schema index handler 48300
debug trace counter request 63524
batch pool counter role pool host 53898
response field user module record status 28668
cache session timeout buffer timeout batch buffer 48527
port gauge audit timeout config token table window error 85140
error patch thread status audit level rollback warning field counter rollback 7569
debug query queue session thread stream 70889
thread buffer window patch request field role cache socket index 65008
service level pool access host audit pool 70273
queue rollback socket queue service query value rollback user 20871
commit commit warning schema warning update config thread index role query 66249
report host gauge query module 12371
role session buffer table user commit response access user schema host gauge metric 1052
query client record query session session module handler user role patch trace channel commit 93112
role commit token client config patch status warning server batch access update table 73600
level port query queue report queue 79252
value value timeout report session commit debug 46361
access update error counter queue buffer 57834
handler host role module handler response gauge patch thread 41260
agent config interval schema patch socket batch batch user commit 58890
report queue patch user retry index rollback 76468
metric debug buffer buffer rollback 31452
user counter client commit module report pool value module 50546
value module thread debug counter 27544
schema report stream cache token 97164
table module interval server client handler session cache gauge agent role session 40231
error metric client debug 83693
response session agent rollback session config service cache debug 40283
socket retry cache value patch level window value 18814
host update session port 64150
handler role token service retry session update debug channel host response buffer 83412
host trace client socket 13096
agent buffer warning agent module client port error client 67985
report patch response status response 85810
request gauge window access 86947
retry rollback warning access status request schema index window rollback host pool commit patch 17643
cache agent thread client host retry server user trace window 89833
socket metric schema warning queue 40816
gauge batch config schema commit value module patch 70252
report report channel table update queue 68147
cache report update report 46806
gauge commit batch port batch buffer status patch agent batch value window value 38417
handler error request buffer handler error module config role gauge 12517
port user record index trace rollback response status thread trace 70916
thread update status field 21693
user warning queue gauge server port queue timeout host server access buffer query 89214
retry warning metric service rollback batch 7474
retry channel report token interval server interval 76788
patch service stream interval metric retry 39720
thread table role socket warning level retry host debug cache record 60650
trace port metric batch port config socket cache rollback server 42104
rollback schema level update status access status buffer metric query service socket timeout 95104
rollback counter config query response thread trace buffer 88307
index counter service thread status record role error queue host handler patch error 39056
timeout host pool trace patch 22751
stream access queue record level token query report window batch server agent query 84395
report config module timeout buffer field rollback field cache audit user module request thread 88009
value socket server channel buffer debug rollback metric error debug user access rollback user 96512
role service interval token client debug timeout audit socket host field queue 67667
socket level debug service commit gauge buffer cache access access window 35580
commit client request stream 39587