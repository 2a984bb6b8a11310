# file 20885 of ZPHServer
timeout agent server audit socket 73576
session buffer level client service handler agent report timeout channel client response 97812
error audit query access gauge service gauge timeout 18313
report server record report access trace 64979
level counter error field status pool debug 83170
queue stream audit window pool error session table 37875
trace rollback channel rollback debug access debug request port timeout table metric 41605
stream batch counter cache thread response response counter status level patch trace host buffer 27271
interval host response response client index batch host config agent metric update error 28326
response audit rollback config audit schema role commit trace socket request rollback value 26587
record agent value level queue audit host access 86972
agent table module debug agent cache 54371
token field table index 12473
timeout socket trace rollback cache service 79170
response patch port retry window timeout socket stream 42409
retry access client cache agent 48313
table thread audit service level config 10039
handler counter metric rollback status schema metric metric level 20500
counter module thread module cache debug query schema buffer counter schema error index 95806
trace counter error cache port socket socket agent 62212
patch query host status module patch role user counter record batch value value 68084
index window trace response server update report socket counter table update pool window 23822
report index server service patch window error 14555
report record audit counter 23313
counter update session service config table query error access config request buffer 17536
port commit request warning handler retry level pool response buffer stream table server 26058
report config trace cache buffer window thread timeout thread schema 89937
report socket audit server access channel handler socket config 75071
channel counter gauge batch client cache batch host counter session record index 23346
module schema debug queue session rollback commit access update timeout commit 76096
field queue gauge window user agent batch cache 68848
value commit metric timeout server commit token gauge user rollback debug 98713
trace role retry field gauge patch client counter cache audit 94356
server field agent cache pool gauge update error 37762
audit channel update trace 77524
response warning handler service port client record pool 86875
socket client server thread 65740
user session gauge rollback buffer schema 52463
access field session batch retry host patch user audit debug 59694
agent index window user trace access socket rollback cache report update record 48953
user user queue response update client channel 67528
debug table metric metric server host error batch audit buffer value patch counter index 19185
patch query client timeout server 15363
counter debug cache status stream module config role channel 80168
error request access user 84985
cache interval metric window query value 62907
patch query schema service record level module batch interval service 12375
buffer interval field batch session warning update 8595
config pool counter request patch client pool service port socket field stream trace error 12579
commit audit client host pool agent config schema cache handler warning value timeout access 34607
thread index schema socket 19160
response schema query level value port batch cache stream service port query level 5573
metric commit config field counter level warning access commit port counter value rollback audit 45908
audit commit patch access 23041
host table window schema 73698
thread error update gauge debug batch 65511
rollback metric warning commit retry port buffer report patch channel report field 72049
module patch field socket access server host response table channel token config service commit 6594
audit socket port handler metric response window window 39916
pool handler channel report stream batch rollback status role module level queue host port 79104
session field token timeout 3897
channel debug user module response service batch 45193
debug access agent client module warning index query rollback batch gauge 19555
window agent trace handler role 39127
record counter channel window retry request thread 94196
server table interval gauge warning schema cache response access record 95007
gauge socket record update report record server pool module server debug 54490
retry access pool response trace service channel session socket cache commit 57296
window queue level client response report error rollback 82982
index buffer pool server pool report agent access server debug module host field 52258
query patch record debug rollback agent window access m