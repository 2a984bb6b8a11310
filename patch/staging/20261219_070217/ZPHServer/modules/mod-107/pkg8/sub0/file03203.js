# file 3203 of ZPHServer
 port timeout session 33791
warning window patch buffer channel interval response index query 30438
retry agent report audit token counter retry timeout query 78029
index audit socket config client 64849
token rollback counter query gauge pool trace retry interval port client field 20904
buffer channel commit queue 18898
audit timeout channel gauge batch handler request 77092
server handler retry cache schema 32910
socket batch retry batch 54168
user value port schema access cache update module role status retry 11503
field interval table batch channel response cache access 63882
config config response token token 67458
agent host config host level rollback metric stream metric role metric commit retry 17042
warning buffer timeout level socket rollback client pool port error 99684
audit error thread audit 7148
update socket commit counter level interval status interval socket cache response 78613
buffer audit stream report cache metric thread update 14571
response level config query pool 41585
patch rollback gauge token user status gauge schema window query user user error retry 52740
value audit cache cache level config response table session patch 60870
socket agent level query timeout retry value 73291
thread pool audit channel status config counter client 16988
module queue queue token error 47075
response stream queue request status role audit server timeout rollback 75989
patch access user metric module 27762
update commit trace report index table server pool role 70109
status report port sche