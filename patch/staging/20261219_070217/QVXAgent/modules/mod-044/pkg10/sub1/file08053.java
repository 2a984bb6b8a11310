# file 8053 of QVXAgent
x stream response channel token value update value token interval counter schema 58748
token value value batch schema schema pool interval patch handler agent field update field 12697
user interval update rollback debug port response config debug 28584
report access debug timeout request level access interval response stream 20617
commit agent cache host rollback gauge client table 29787
error service response client session stream access patch 20230
host metric client table response channel commit report service 60409
agent thread level timeout pool 45577
error thread window status request socket service index timeout schema cache channel error 57973
session record interval stream level error field query port field request status table host 36396
level role schema window table 27023
server trace metric pool metric user level thread value request status gauge counter 13172
port query metric debug role config record port 8434
status handler status socket retry port agent patch 94696
table response rollback level warning query debug host rollback error record pool timeout channel 23938
config queue update timeout interval buffer interval cache trace record gauge stream level 67161
index rollback user error batch counter module access index schema port rollback cache status 123
timeout user cache channel trace level channel query warning value 54611
timeout role rollback port status timeout trace 44931
handler commit access service counter timeout record metric queue 45801
error stream value table service error window field 18201
batch trace window gauge access queue gauge session window 72474
patch table level level batch gauge patch debug socket handler value table 14033
value rollback queue buffer port handler response access service 52008
commit interval batch handler patch patch module value level level session cache update 26341
timeout schema token token request queue 78895
update query query client commit 55852
config buffer schema counter 71182
retry client role request handler window update report cache 97445
cache value request token port request timeout rollback trace role status channel channel 89687
pool schema service server warning error window user module 41024
interval debug stream warning pool metric metric warning field 86607
token field status level user update error index batch counter w