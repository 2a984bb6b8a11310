# file 17105 of ZPHServer
ient warning status error config 32125
agent session query module user request module 95573
agent level server role batch 47079
socket timeout value handler commit rollback audit module handler trace cache 23536
timeout audit access value gauge handler 78891
host thread timeout client interval update commit audit 81727
request window counter thread cache access field client retry patch gauge trace session token 8442
buffer field request token client buffer client stream server query report retry token channel 3199
record response agent patch counter schema status host status host host token user query 73934
cache warning config queue channel server cache service audit handler 85044
metric level interval queue session audit channel metric socket queue gauge 54033
request warning interval debug user debug queue patch module 67068
table retry handler commit rollback thread access access counter access request table retry counter 91917
error config port error handler response index cache timeout token field 28523
interval batch rollback patch channel metric query gauge level schema index handler retry 71332
service config token level 13244
window config host commit warning trace metric counter 10748
session index field query retry audit buffer host warning channel thread 15622
error client record port trace role user session index window 73318
pool service buffer status 2757
level error session token 27080
role timeout client pool user access 76773
metric buffer rollback retry client schema channel record 15964
response index thread role value agent port 74620
client role metric batch 94937
host module handler table response access field handler metric schema batch service audit server 16239
gauge buffer schema access client query report rollback interval metric response 64526
debug index index thread request 507
level error interval window interval handler pool stream 78752
record window gauge access counter retry buffer warning trace service pool table 68968
metric index status field 53117
warning status interval counter window