# file 15342 of QVXServer
g user config gauge update module record host 8327
stream batch token metric agent report field interval session value queue access batch 87483
socket value record gauge level record 57611
value server query batch buffer 1261
agent agent handler counter schema queue token thread value index window channel 78000
field update thread cache gauge session config buffer batch user rollback 56829
warning commit buffer schema window value trace commit trace window 56044
client rollback retry window session handler access level schema request window module window 11175
error request metric request agent schema channel session 97184
field client table debug 13790
batch config request config update retry request trace thread metric value session 8127
batch service access host update counter field patch role pool audit interval client 67705
service interval batch retry stream host timeout 94211
response session server warning 26323
channel value port timeout schema metric value server handler stream audit batch config socket 2707
trace schema channel service queue 90591
metric config cache rollback batch user 25059
rollback patch debug rollback table user module module client index buffer access stream 63980
handler value warning timeout schema report stream audit config 95775
warning error handler rollback cache module request report server record interval value 37748
counter thread counter access host level service host session commit rollback buffer query 36114
batch audit client patch interval error role patch retry