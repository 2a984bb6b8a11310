# file 7229 of ZPHServer
c report cache retry level gauge level agent 7337
user retry channel counter debug access retry buffer rollback counter 10780
server queue handler cache debug 21941
timeout port retry service client buffer counter host table request patch host 3333
module timeout retry service response 13036
warning retry module metric audit queue rollback queue gauge queue port record 10710
port record channel batch counter user access pool 44380
stream agent service rollback table trace 47464
value debug server access retry host queue stream window 85168
error patch audit interval cache session response metric index config cache schema audit 10693
window patch client host value role counter 85927
host error warning response window response update config trace retry gauge role window 26910
metric agent interval warning buffer server queue rollback stream 41825
module server value counter handler 81747
pool record response table 83249
debug warning level rollback buffer warning status port retry thread request counter 65180
timeout interval buffer port warning socket interval channel 87202
cache client metric cl