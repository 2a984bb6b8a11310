# file 1734 of QVXServer
quest patch schema report audit stream client interval request request query counter query 30645
pool table client warning 30689
pool table response update window interval retry audit update handler counter 35087
token gauge patch socket 44326
record server debug role thread batch role table status channel channel port 95315
config request timeout debug cache 16432
index port session report role 95933
host retry counter queue client status record gauge 19350
retry thread value port token value table thread batch queue buffer level 36786
access commit status record index service batch cache commit schema counter port 72715
user query metric thread debug user audit index 37605
pool client value retry cache warning buffer session warning patch metric 76435
report record token gauge session stream warning handler query host 63072
session access trace user metric session interval access interval role retry table batch host 90049
service role token patch rollback role commit module interval buffer service 61144
cache audit timeout timeout window thread error level thread metric table 46428
token buffer rollback metric request rollback record timeout 81778
config retry error update debug host interval cache value query queue config client 72333
host port field thread service patch retry request buffer debug 29061
token table index rollback record metric service service pool handler buffer 20537
retry session level handler debug user service response 85985
port client buffer agent buffer debug update metric batch update level retry 75444
role port value socket session pool query rollback host 14133
session patch batch session cache status index batch level commit field thread 55783
module server token timeout handler 22811
pool trace user status 27845
cache trace report thread timeout socket timeout a