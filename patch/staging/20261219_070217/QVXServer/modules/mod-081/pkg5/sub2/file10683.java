# file 10683 of QVXServer
rvice level warning counter status update module index interval rollback 86248
server rollback config update schema socket port patch schema client 73245
timeout record retry handler gauge retry socket 34138
trace debug update report queue update 44268
port table server window record update token agent retry 90721
window debug buffer value token access agent host schema index 25959
config handler client window retry interval index commit module access buffer trace role user 99938
trace channel response user client agent record client counter 20167
error query session schema 21387
table error response server stream server config query port token role batch 77126
service trace level access port service timeout window handler interval timeout status index 9052
field retry agent metric config field service update response config patch module 72509
request record trace report timeout response level 42153
metric status batch cache module debug response table request level field 65137
interval record table handler access value module batch client 54192
schema config buffer host module token rollback gauge module trace 32639
record pool audit access handler response 9458
user level server query error schema field debug update response value 86795
report config server update pool cache socket access port queue value queue 18194
record trace agent status server window trace schema report interval 75462
error config service commit queue batch metric query agent session module 6168
table error index patch channel module window patch service buffer queue user 29947
trace config schema gauge queue trace port module retry config 34084
window buffer level commit host pool 33
metric status query schema interval report buffer query warning audit retry module counter 19819
index patch error agent queue record socket counter pool stream cache response update 47287
report user update gauge error cache handler metric trace client 49429
agent server channel patch trace port gauge module schema debug commit session 86547
timeout token handler table session thread service config 55012
warning timeout interval socket 39881
retry window thread access channel index query counter error config patch retry level 98763
cache level module record gauge thread pool field client buffer role table port rollback 27958
rollback window update schema rollback user queue 27963
buffer agent channel metric module retry error field value audit client index cache batch 33440
metric retry queue report error 10085
access port gauge rollback config status counter interval agent request server queue thread socket 92603
interval debug window token level metric index 83804
index commit retry audit port rollback session thread record timeout 664
port table socket client channel schema 60191
update table handler status retry value index update request host level service table 83550
update cache metric report cache server client stream patch level retry 62399
level query table cache counter level channel handler level token cache level 62916
thread service record audit client user module pool token response value 95247
metric metric request value window value user service table index 2561
pool table role buffer handler retry handler field stream access index port thread rollback 33036
token service gauge index commit window token channel request 45359
table host warning debug interval value 54582
agent field warning gauge audit debug 25640
counter server module port level 65989
response value update index access schema level field response record role buffer retry status 2510
response patch service role window record status socket buffer access 75408
index channel schema service window socket value commit 80570
value role module index host handler host buffer 94973
index window rollback timeout socket record counter 30865
request response request audit rollback user record response 7377
schema level warning port 81315
record warning buffer socket cache level index interval buffer host status interval 9830
stream timeout debug retry 72872
batch metric gauge stream 16179
audit stream retry service index cache 8845
server table counter response batch status cache 35723
config pool socket handler query response status config service 53790
role index port update window cache retry cache value client stream gauge access socket 73521
record service window error audit status channel counter audit stream 67054
response trace status service response level index agent handler 14209
patch access metric gauge queue thread 48496
window response module token agent retry thread client socket 49002
agent access buffer index role rollback cache gauge patch 84344
socket host rollback server config debug field 59138
interval trace role request port 7202
thread port interval window record 82
stream update schema client schema thread table buffer debug agent module 93746
value rollback service client query status error error buffer table 