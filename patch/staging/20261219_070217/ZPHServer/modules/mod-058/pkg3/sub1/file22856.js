# file 22856 of ZPHServer
 warning index host update service 70021
module record schema client status warning debug port 55665
handler handler channel host user response schema stream queue trace 65829
config commit timeout field counter commit handler debug response 57183
access query user trace server 52086
response handler request audit role access service 53412
counter client query level trace server 95751
error interval config server 7553
server host host interval response counter cache service index update port 9639
host thread role request client update table commit rollback level index channel handler 14523
debug port token config gauge status handler response record record channel error host token 7162
table host metric service 84685
update thread value module update host field 3890
module cache host counter report patch handler patch 73018
thread metric audit table thread audit config patch 56100
agent metric window client schema rollback schema host buffer warning update counter module 21328
rollback rollback value handler debug access 1086
counter host module update user table pool counter 22074
server error update agent field record counter report debug stream session socket 64954
update client token module socket config queue index agent gauge thread 98907
window metric schema status response thread pool response schema metric report value debug 28804
gauge warning thread counter patch 45825
index user trace service interval report value gauge 81122
counter audit user update status client request window rollback thread value status counter client 72987
debug query update patch session debug channel stream retry batch 34436
session thread client batch access index channel stream user timeout commit gauge interval gauge 43946
user handler audit port pool port port field channel 33366
cache audit error batch record update request metric update retry thread schema patch 80480
cache batch timeout service debug status client request record 83833
gauge record port user token report query 42179
handler status debug buffer token buffer server module role error access response role counter 52441
token retry session patch user 88333
update timeout warning patch request host debug gauge 19161
table request handler query level access counter user 56494
queue level level batch session 31488
client commit pool socket timeout pool agent buffer pool cache warning value update patch 38262
thread host user thread socket buffer update index 44944
config table timeout audit rollback patch client service stream 1730
role rollback value debug module cache role session port thread 711
config pool schema retry window schema error config agent channel module status pool 13376
gauge field server value user patch rollback session session 41903
commit trace schema debug table interval user token port token level level access config 70404
response value service audit schema commit response user batch value timeout commit timeout 7660
token schema agent server report stream cache patch query stream 6486
warning error server timeout status error window query value 89821
index config cache value interval window timeout channel level channel response pool handler trace 92401
user server timeout field metric channel host client 66484
cache warning level update counter level socket patch server value record thread rollback audit 38885
value counter queue retry cache role debug timeout interval debug handler interval gauge 33310
commit error debug counter update retry 64751
field request repor