# file 21758 of ZPHServer
thread status status warning value 76452
module update user debug user stream queue gauge commit pool 69763
user buffer schema service gauge query commit rollback audit role commit field stream 69975
table cache channel query field 20983
rollback table cache client value metric pool audit session user window server config 14518
batch value index rollback counter queue commit audit update cache config 88890
counter value service batch service config field 31905
channel gauge user query window 36429
host patch buffer token module user server trace field record session 27592
level session server query schema access response token table queue session index thread 59571
window role table value status 50214
client report access response schema role response client service commit record index pool client 13273
timeout service port query queue session handler field socket update trace index pool 88512
user service window handler index value token module server host level request interval 5