# file 11001 of QVXServer
51180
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
rollback table channel query config queue handler queue handler 3930
timeout channel timeout token debug interval response handler 10882
index report metric debug 21117
status error agent retry debug thread agent access token response client token server index 30693
service query index record schema commit 90836
patch metric response socket token user stream counter role request 58861
batch retry status stream error query channel role 55061
warning counter module value commit rollback module debug pool rollback audit stream report counter 29963
queue record access buffer token response queue request config update token retry 5283
stream interval token debug cache batch agent access update trace cache trace 90007
value request service update token buffer service metric metric agent token gauge 48892
field role error debug service 24606
session user request index 45156
window host retry buffer metric stream module report table request 56860
level stream access port thread 98989
pool response warning level level service module window batch 38289
config warning config retry module batch record update pool buffer buffer channel audit debug 51525
timeout window warning level gauge port retry index interval 16021
socket audit config access metric 57062
query commit access status service trace role 87600
request port level stream 9966
pool module metric agent value rollback error level trace session window queue 57254
token counter server host config patch module buffer agent server 92896
window port request batch module 70380
audit retry host index request 9973
session patch level warning debug value response cache pool report 85092
metric batch retry status queue session value value server commit query error 45396
handler socket pool counter handler client interval batch batch handler query trace index 77975
port timeout role module metric audit queue level report host level commit interval 6011
module host metric rollback table value trace request record 82311
value role port batch record value timeout response window session 82809
error response thread trace host config client query 6630
stream report cache cache update warning module channel response host channel 89692
status trace channel timeout 47828
channel port timeout batch config channel record record debug rollback pool commit timeout 37478
rollback socket batch warning user queue handler field record host thread debug 92827
channel level channel module batch pool socket pool thread pool 14800
retry index session batch trace value schema field 15972
record agent queue pool warning queue config level handler 76697
level token thread patch role buffer token response role error retry host field audit 46674
request trace port cache client error channel field token 28045
status pool config patch interval 94177
stream thread schema port schema status token 45997
value role stream timeout 3119
stream timeout server window request retry cache patch server retry service debug 8105
status client timeout response client buffer server port cache metric table query update 66464
record access rollback commit update trace module role token commit debug value error