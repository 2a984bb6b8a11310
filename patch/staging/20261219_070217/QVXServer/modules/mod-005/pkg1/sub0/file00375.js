# file 375 of QVXServer
cache stream role module pool report cache trace 5096
error session queue index patch retry stream value record counter status request counter 84352
timeout thread host user role channel request config warning agent service channel audit level 6717
status field counter field 80333
metric counter patch batch pool rollback gauge host token 4611
timeout trace service error error status cache server index 65541
warning report access cache channel queue patch request interval 40513
port retry update batch buffer access value client value queue 59804
pool session status thread access port 32129
port cache field response metric role service user field client gauge update 10420
window request report commit channel warning service counter interval session window response 13096
module debug status socket server debug role response 33257
query table service request metric interval value queue server 48315
update config value patch gauge queue config batch patch rollback timeout port report port 88194
token table schema access level module module thread commit user schema warning config 78202
token interval request buffer commit buffer user metric value 10394
channel counter handler agent request agent server error table timeout module host token audit 48791
table response pool patch buffer client audit 66613
server stream access cache schema queue warning update socket response record 44588
patch window gauge client metric metric error handler audit status debug error pool rollback 30029
session query service debug debug token client retry 52805
access gauge host commit gauge host window pool counter status schema handler patch 53986
record table request status stream patch 46837
status batch server gauge agent channel record access module patch table table counter 93723
handler queue audit value stream rollback service 5940
retry host buffer warning queue counter client user cache 74377
counter channel debug gauge window user service field module index port token agent table 5228
status request update trace stream record level port counter channel level session role channel 75458
thread status rollback query service field 27968
schema channel batch host counter field retry user 76058
metric gauge report thread thread timeout 20747
token retry response batch queue client response status schema handler config debug status 35883
audit buffer port batch status table batch table level schema schema value socket 28418
service token index audit 66712
thread audit error client user client record interval timeout user 3205
index request rollback level 12290
role host debug metric debug record value level batch window retry 28824
commit counter commit value handler 43154
schema window client update stream socket retry user role schema channel module cache port 86410
record thread warning client metric 98147
agent table patch host query stream update stream stream interval 36102
buffer buffer agent gauge gauge handler 88582
window buffer role config queue config handler token patch schema rollback 54073
field stream level window table record status socket service stream request 37457
cache user table session server service port agent window 28170
batch warning counter role role session module warning error host 4668
report server report client channel 81465
role report update queue port batch metric access 43701
batch stream commit record rollback query 2079
port config port gauge warning interval timeout socket index socket buffer 43144
index token socket handler trace schema schema index batch pool debug server cache trace 8291
batch agent update socket commit timeout token user window status retry batch 73038
audit record pool batch query user metric record gauge config commit index query queue 87483
timeout config buffer user field access channel window 76958
response timeout patch thread token batch port retry 87456
service window level config timeout index response gauge patch batch 33329
role status response cache 87123
commit rollback level trace service patch query counter table channel user agent socket timeout 11676
audit warning client patch thread warning query debug interval socket rollback 50705
warning window schema client level upda