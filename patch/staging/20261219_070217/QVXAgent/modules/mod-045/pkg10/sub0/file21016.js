# file 21016 of QVXAgent
el 89746
field request agent warning index host update service 70021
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
cache batch 