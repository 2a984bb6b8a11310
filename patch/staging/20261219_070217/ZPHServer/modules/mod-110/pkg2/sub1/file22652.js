# file 22652 of ZPHServer
rt service stream access 73690
error counter pool index retry module timeout user server report index schema buffer 40967
token counter query status interval queue audit warning config buffer trace stream queue 69128
role gauge module status counter table trace 62519
report status trace status error warning 25243
field agent handler level query thread buffer rollback index request 80817
update patch server audit status config 46540
index pool warning counter table stream access config user config stream counter batch 70192
gauge field module agent buffer value 48509
socket client update pool module rollback thread queue gauge rollback token 69006
commit retry request audit handler 20799
client debug trace agent 49897
schema warning window field value 27109
buffer warning thread socket request access report rollback table schema token server counter 41401
error user timeout channel batch role commit trace batch queue config access table service 44931
trace query window index session cache status 7995
token buffer batch gauge update query index commit agent pool 83113
gauge status gauge channel trace table metric service request counter channel window level 93930
session metric debug trace config socket metric timeout query handler gauge user retry server 70424
update rollback level role 98818
query role gauge response host field debug user index interval field warning table access 79618
access rollback queue record level access handler interval response level role 52538
table handler thread audit 73948
batch warning field metric response index patch client role 89278
query patch agent record update access 95337
record rollback buffer update schema host interval queue 3149
update agent pool agent user port access commit trace trace metric status channel 289
thread error field debug stream thread window value field trace buffer session stream 33950
response metric user status request role agent cache 34020
response handler commit patch audit role retry pool service port timeout debug 81682
buffer socket client request counter rollback audit token config record access 39536
query queue socket session report 27126
warning level window role handler counter pool config stream report schema 34827
status retry agent host field record record module query retry host 44838
socket config access role response session table 93202
host retry level report socket service debug 8234
role trace report service audit pool patch index value 88844
metric schema pool report config 66564
value request user thread level batch warning trace 52382
stream client query metric client service retry user client service field 62732
interval error audit value socket stream timeout patch token window 23986
access patch index role batch value thread agent cache debug config field 31097
handler queue thread warning index retry retry 38457
query server request warning trace host request metric 16678
request record port record metric commit handler gauge 86192
response stream status status port interval batch host value stream queue stream 94506
socket module debug status retry warning response table 33052
handler service index timeout record 1122
queue query host field config field retry role 54747
index update port schema access audit config queue update request retry rollback 62802
token index stream client role config gauge 79209
schema token client user session trace response value counter port response 31963
cache channel patch config patch patch request handler 84248
batch host index warning debug service host access 99785
report timeout config trace socket report record token socket 42393
metric schema debug table interval client debug retry level thread role 18377
debug module patch record index field level counter status 81912
table counter role session counter module port retry request update config 39035
buffer buffer rollback status table 68506
schema field retry audit rollback batch record request cache server 69984
config metric role debug server table level 20225
metric field buffer status commit field timeout 75757
record metric query socket role value schema queue config debug 31351
client request session level queue socket level 1175
handler record query value module 50713
update error report response commit role port client 26422
handler field record trace level report value queue update index module level 30253
user trace token agent field debug index metric role retry 47515
index pool level server cache record handler host client audit user 66380
field service audit session queue batch rollback interval report client stream batch stream 29847
debug handler buffer field request queue response buffer cache config warning agent access 35948
user token service socket error timeout index client server report batch 55664
module timeout token status role gauge metric 82671
request client batch queue window 76240
record timeout socket window token query 21841
query client config update level interval report trace timeout interval session update retry 4497
report counter session module socket 52187
update channel queue debug error patch 52535
channel user port token schema index r