# file 21456 of QVXServer
rd pool audit access handler response 9458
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
pool table role buffer ha