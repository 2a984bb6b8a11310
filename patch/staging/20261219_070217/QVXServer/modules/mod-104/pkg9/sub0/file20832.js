# file 20832 of QVXServer
t stream session agent thread error agent field 79364
window metric table patch pool 96412
timeout timeout config schema level trace role index 71057
handler patch retry port module field record commit token report field role 81059
role socket value record error handler host module user warning audit pool 39091
token user session metric 16950
user schema warning interval patch client audit patch session patch server response audit 72066
error index record value debug rollback timeout 65427
user server cache timeout rollback status timeout socket stream 3820
trace interval access metric access warning config window token level 42768
debug error service buffer rollback thread update 36303
index user thread service record interval channel response warning trace audit batch socket 61746
server pool handler metric role table audit audit status 12698
client audit response user rollback 80396
handler server buffer patch user patch table batch update user host access rollback 80635
channel service rollback service batch debug pool agent warning gauge 30632
patch error cache server trace client field agent patch role token token 19232
debug window agent trace 86729
audit debug interval error audit buffer socket index request record queue 12808
field stream trace thread client retry value gauge index retry 62988
role value socket warning trace stream queue cache batch table table schema 4360
service agent channel retry session gauge report 67474
server trace field socket access level response audit value 42065
rollback trace batch response report client retry 45328
trace field session counter channel 72370
window user audit level query request batch warning user 14903
status interval patch queue gauge patch 1745
host role port field config interval module buffer channel socket token 91705
report channel timeout cache client module timeout response config patch commit 66189
user queue window gauge 84203
timeout status field client gauge 93221
metric batch warning metric request queue timeout commit pool status role timeout schema 66039
status client update response role buffer debug socket stream batch index debug debug table 79627
agent queue server update report value 35952
socket buffer level response client 8418
token update token level stre