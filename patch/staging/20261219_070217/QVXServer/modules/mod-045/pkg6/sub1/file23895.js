# file 23895 of QVXServer
he service port request handler query queue handler window 67927
audit gauge response report retry timeout client queue query server config field 18952
session client retry retry token buffer query retry 38837
timeout batch thread server channel role cache pool table stream role index record role 13112
gauge field socket patch queue agent patch rollback 33473
stream trace patch client window response thread channel port role buffer 17955
commit socket client level 23
report update query debug handler service update 53733
client queue audit metric window thread timeout status status client channel error 74561
access table host user rollback status interval thread port 91799
pool port level thread 61637
commit commit gauge module port cache update socket queue patch 15415
timeout interval response host access agent cache user trace report cache port index retry 11396
rollback table record stream rollback thread config interval trace table batch han