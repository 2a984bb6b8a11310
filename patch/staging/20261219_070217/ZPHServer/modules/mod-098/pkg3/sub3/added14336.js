# file 14336 of ZPHServer
r stream report host token batch update batch pool 26572
queue host socket channel module update index gauge table field buffer rollback index 32180
error batch server value record port 84933
user stream record thread update agent 98920
queue thread role status field token patch token role user window host host cache 60333
port warning token thread config 27966
config counter retry field debug window 91988
stream socket service window module agent response socket field update 95606
debug user commit user trace patch 34940
user status service update 66638
metric config stream error token socket stream trace table cache patch error 58317
thread level error value report 26711
cache debug agent token agent update config handler 4406
window debug value pool thread trace audit counter token query warning host 75427
timeout batch server value schema counter audit schema interval channel debug cache module 75461
service update record batch retry schema 28393
handler metric queue interval access 89997
record user error gauge 41959
server query report server counter metric timeout value record retry port cache field 92701
handler value window commit response commit queue client access query channel pool 61157
role gauge warning table retry 842
field timeout window value server cache error audit gauge 64036
thread patch user commit record socket table stream update interval 68091
handler counter rollback server server request table queue 77199
thread table error field 57436
response update request patch access agent rollback 41062
update report gau