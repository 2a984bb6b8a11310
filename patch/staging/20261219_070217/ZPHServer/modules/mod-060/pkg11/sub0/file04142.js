# file 4142 of ZPHServer
t host 10931
value queue socket level socket cache commit value response port value request table 68238
socket field metric metric index access error commit stream status request error update trace 75778
table timeout queue patch counter batch trace token config user response 64694
field index service report 19952
user stream gauge config 84517
query trace query error batch request status audit metric session 48082
patch counter agent stream 6298
record gauge user buffer window response table batch module report host counter 35032
level value host schema response counter warning window host response session request access 64180
access thread gauge handler handler host patch debug agent 75509
counter channel metric response query socket access 64139
agent module value service pool pool 94348
buffer gauge pool counter channel user access role queue token 26335
rollback patch warning retry status pool 11825
retry user user host batch config stream host gauge trace user host request channel 26141
host config pool record access server agent value token 31861
retry socket host schema update window query session window trace error gauge 45523
user record session audit host status user token server gauge socket pool 29465
gauge response timeout role service error patch retry trace level 82791
buffer handler access timeout batch query queue client error port pool pool buffer 34562
commit host batch table token status trace metric module window stream access report token 89976
warning patch cache access buffer metric report module thread 12204
report debug record module handler window session counter commit interval 13829
rollback trace table record cache warning agent query role batch 78966
audit role buffer cache host retry host buffer record schema 99341
batch batch role pool retry port debug status token port 67201
status error timeout service module role 11142
level token client cache warning trace warning thread client warning debug retry agent config 67752
user update queue audit table role role 7980
level field window queue update gauge config response batch user cache server window host 79228
port channel agent pool token agent batch patch host metric warning user role timeout 3571
field cache port field socket record status handler interval metric agent 4697
timeout host response pool queue token config host counter host table timeout 79521
queue pool trace patch port pool warning retry gauge index pool status client 32749
queue gauge buffer batch update server gau