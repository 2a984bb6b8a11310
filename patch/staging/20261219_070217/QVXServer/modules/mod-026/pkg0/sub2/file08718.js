# file 8718 of QVXServer
n pool 81077
cache service request handler retry stream retry request field counter record timeout 75239
server role response metric update error patch 22608
buffer timeout trace service warning thread interval request stream pool 13580
request value trace token role agent 71724
status schema rollback audit metric interval role service service update audit agent server index 60242
metric warning error index thread response 863
window metric timeout channel debug patch table 51158
cache socket batch counter retry cache service warning cache stream 92345
warning request level thread agent 74516
agent table level config audit record schema status 62186
warning token config commit debug role socket trace channel batch 67168
error metric status debug stream queue stream access role host level client index 8166
pool channel session debug agent 55042
trace cache host interval audit level update session 85067
response table response port metric token report interval record 7280
debug port request status queue retry status response query server thread schema session 11113
pool request thread error handler error debug channel host record request agent 48723
value host channel field audit port debug stream client field 33347
stream table server role 41969
query report client channel counter config 43294
index patch client server handler stream channel commit trace timeout session status 95907
commit report port pool debug 16942
me