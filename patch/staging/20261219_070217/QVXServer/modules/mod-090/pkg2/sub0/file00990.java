# file 990 of QVXServer
0805
session user timeout request status user audit audit socket retry rollback trace 5809
gauge pool request rollback record status 90590
patch counter batch patch index trace update request commit retry 73977
gauge channel service patch module trace handler record 60509
host pool record request record module 86353
query batch schema metric 37815
session audit module table trace window query pool status window role value config 96829
rollback field access table client warning value 13
field handler queue audit query gauge report error handler patch request retry 81322
request level debug report field channel update report schema metric queue report role retry 38443
client audit host session 65101
host stream update report token audit level user thread role query thread 57758
commit gauge service update pool handler stream error role error 9077
timeout index interval report counter 66683
commit status warning gauge gauge 82609
query audit field request token stream metric queue stream retry commit 27513
config schema socket interval 14424
retry status queue token interval agent service 90935
agent server stream host 65315
server window handler report timeout request cache socket counter agent counter level metric 23962
retry counter agent error trace index agent value 88198
commit warning status stream metric report module token service handler value 66025
module field schema port cache batch session 84737
module queue pool queue role record 68405
service schema level debug trace 60901
config record session port user index 89001
audit cache audit level user cache status patch 60334
handler thread level trace response table client report metric commit agent response update 48186
config response gauge service request debug token gauge level 89029
response timeout update record update query 89864
handler batch server access field token request audit buffer audit channel module 2268
buffer queue access window socket session interval request retry 44682
config session client retry port host rollback cache config 37939
channel pool table debug user user audit warning report counter agent table 41904
query server cache query rollback trace agent audit buffer counter queue 56896
index patch metric retry token counter queue update trace 32105
schema level stream status service host commit 12042
status buffer socket thread handler warning status handler table field 95643
socket error timeout index pool 26772
patch buffer buffer pool error cache timeout metric agent debug patch channel 99191
user batch client handler response service 82672
module service window batch debug 52277
commit timeout timeout level response thread 90097
timeout port host client response agent 55863
module level metric query interval index user handler interval 5135
server channel batch error patch query patch socket patch token rollback 34624
request retry commit config window role host interval 14788
record server debug rollback error 65968
rollback schema timeout commit gauge module status 8932
host access buffer config trace audit interval module error cache 21670
audit module socket table access session record table update patch gauge cache 7328
record cache service trace access access update window host token 27373
port host cache error token status cache server level report value 88773
patch handler audit retry rollback query config update role host channel 84679
config error batch gauge role 52465
channel update socket buffer window stream module channel audit rollback queue agent interval 74073
buffer table port socket buffer commit 14178
stream module batch warning audit audit service metric config config interval level query 26568
pool counter status error session warning 79141
value field channel update table trace access host token response 98759
user level request agent cache window 40380
trace agent query client config error buffer patch debug session level queue 755
access agent commit request trace wind