# file 758 of ZPHServer
ream handler update thread value error queue 32952
trace counter channel role index agent stream error index status 85437
record debug timeout value interval value trace 95132
commit batch query session timeout thread value 26705
gauge config status level field status commit window 58059
index socket service field port batch interval server server queue 53088
debug report cache batch level index index user server thread 78075
cache commit port cache port debug rollback schema query module pool table 16543
socket cache port value token query timeout client host status cache 75898
agent module module server debug access level debug query user 89481
channel schema queue role error token channel server role thread service 73284
timeout config handler counter module channel user value host access 98354
window token query host gauge rollback channel response 939
index counter service window response module retry port response 37229
response warning service level counter stream token patch window rollback token error commit 66832
field token batch table gauge patch update metric cache counter record 85770
error service audit value queue cache status field agent module role 90708
socket value thread retry config pool access report 91785
request metric level agent 51356
port config access rollback server timeout 36538
session agent status session pool batch patch stream query patch port service 36143
error buffer response port config level commit service response socket 51180
commit value trace debug 16101
level rollback level module agent table config window module 33934
counter user channel field 75130
gauge service session retry batch query interval stream socket window role handler access patch 27335
buffer error response warning field access stream interval rollback retry session metric 63980
interval interval error patch socket thread patch timeout commit audit rollback cache trace user 60130
stream batch handler channel trace 41712
value agent module batch server port timeout table field 64162
retry value pool interval error agent interval pool 50814
stream service buffer retry query config commit debug 81930
trace client interval server debug 14637
session interval pool patch channel socket handler 28679
retry user stream cache config port 95216
query patch agent pool gauge error field pool batch window config module session role 20585
module audit service socket gauge window 86160
config batch session retry 61008
request role service channel request handler queue user batch 44097
service server client service queue rollback host client report rollback queue 16419
gauge level host commit request session update config port patch index token status 16415
interval warning session record value request retry 9802
access request thread queue index 73581
stream warning service host update interval index 10899
window module token patch batch query schema interval update role schema server user 18807
metric commit counter gauge host port status query 74450
rollback host token stream field pool queue channel role 3291
audit rollback query query 52645
warning gauge cache record debug request error schema role request patch debug host cache 49153
trace level update trace pool stream token window timeout update response 5502
field schema table record access host 10454
module service index patch field gauge value level debug level stream cache cache channel 51193
table request level port record config record role level 35309
debug port buffer field timeout server server schema rollback field buffer 49989
buffer module access access buffer report config audit batch commit 60388
debug schema response value schema query stream socket channel error 33467
warning debug queue port access handler debug report 44263
debug user trace session batch host error batch port 71821
table update window buffer role query error debug token 34702
commit service update level metric field config 76239
interval value config agent pool config buffer gauge user metric access 17323
schema stream index metric stream window gauge update 99039
rollba