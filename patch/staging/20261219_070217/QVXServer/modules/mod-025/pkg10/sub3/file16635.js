# file 16635 of QVXServer
ng config buffer client window 93698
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
sta