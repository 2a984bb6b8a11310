# file 3514 of QVXAgent
ing session 80631
response session metric module agent audit schema queue user level 54587
trace retry schema session pool status counter host channel 20520
timeout metric queue client update batch 49923
report socket rollback request table schema interval window queue 61626
stream session service value metric timeout pool timeout error status 29597
report record stream level buffer stream 13339
pool server stream commit query channel pool response error buffer level module response retry 60843
patch index batch error counter role cache retry 57592
metric access agent socket socket role table client 63335
config config socket request cache stream trace field pool 94926
report user interval counter host token index report server warning config buffer client window 93698
schema interval batch channel role index access port server counter patch 2914
agent token retry update channel batch 93029
status record audit query handler thread timeout error status trace 3178
level report handler query trace debug queue session thread host 63952
level response report update cache config cache 86956
field access counter update 87635
warning thread pool channel metric agent handler error rollback service 77663
metric batch debug error queue value report server 65011
thread queue stream retry commit retry timeout client retry stream 46671
session trace role warning field 56369
trace server query timeout field service token index warning table access 95689
socket interval error response debug value report batch value retry 20246
gauge trace service service gauge gauge cache config 99426
channel record error value service client level socket commit index request 49183
access access buffer socket batch window batch stream access 34429
batch session report thread trace service client request field access port 71921
report index trace socket 13840
port stream report role index 8221
pool channel module config buffer table commit report trace 39611
batch index patch thread batch 89166
interval socket port role schema session port socket timeout field patch 5857
update value user counter 80511
thread value rollback token response 2189
handler client handler config role warning retry interval counter stream host cache window 96688
level metric pool pool rollback query response stream debug warning metric config module 88021
socket schema token update token pool 81077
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
metric table user level timeout patch record 40808
user record config service interval agent user value 38625
error window metric thread 35431
update port socket pool server queue server interval stream stream pool response socket commit 95048
batch schema service update schema trace 96656
port queue user level status session 10974
request stream retry value 96633
counter server retry gauge buffer rollback 90892
host agent patch query config commit access rollback query client role gauge access 66441
gauge module counter session debug patch server token module 74998
table buffer warning handler token r