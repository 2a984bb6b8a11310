# file 7964 of ZPHServer
eout status gauge audit request retry 84304
batch role timeout port counter error level config handler client 85990
cache socket update report retry port config client rollback host 99475
warning patch role error 37015
audit host service query index agent access interval 43323
port request timeout record query update interval port channel handler 88703
warning server handler value server client debug report interval update record error config index 39962
client report handler role record query field field host 73900
session gauge schema report batch server debug handler 12109
service role stream commit stream buffer rollback host 85042
response agent query server level audit server schema 15423
response field access trace config thread table index index interval thread 59329
commit channel gauge commit 96087
config table value query 73951
server timeout access index trace table server 52538
warning client pool field port metric interval error debug access 87679
buffer client queue queue debug module 88915
query retry access timeout gauge gauge patch 54989
record error schema thread user value patch query audit gauge audit queue module 40536
server pool report rollback user trace metric service level warning pool agent request token 43460
host buffer level update debug error value audit client 13988
table channel handler retry table gauge gauge channel debug schema 15095
socket query channel report timeout table server status port 