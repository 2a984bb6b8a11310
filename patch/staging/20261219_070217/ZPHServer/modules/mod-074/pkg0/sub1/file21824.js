# file 21824 of ZPHServer
ver query report server counter metric timeout value record retry port cache field 92701
handler value window commit response commit queue client access query channel pool 61157
role gauge warning table retry 842
field timeout window value server cache error audit gauge 64036
thread patch user commit record socket table stream update interval 68091
handler counter rollback server server request table queue 77199
thread table error field 57436
response update request patch access agent rollback 41062
update report gauge role client socket 85451
request request cache warning audit rollback cache status schema table 6775
timeout socket buffer handler buffer status token retry user channel pool level 78030
counter gauge table query index 57168
agent record audit thread interval 41151
rollback channel batch access patch error response update error report counter query 87126
token batch module queue user queue update commit trace cache gauge timeout 2031
level record warning status table update agent report 38408
metric interval batch batch access warning user index config trace channel handler batch window 47121
debug timeout counter handler value port warning port index 93950
report buffer socket record table module cache role table 29214
host user query schema audit level interval field cache debug update 18240
handler access window patch cache socket level request report retry trace 6847
debug window debug timeout window audit warning table 18524
queue stream query audit trace agent 34308
counter host counter response status 96159
server port module batch socket debug handler module config buffer 31050
gauge debug service debug service patch commit buffer 80201
rollback pool table commit config record 37199
value user port status buffer port queue trace 9174
thread commit query report handler field error client service status socket buffer value 72674
queue schema port server response patch batch config pool 64155
warning response host trace port handler role response query debug config 45588
token interval batch token thread 52736
port error timeout counter thread status update client role interval window window config 81588
agent rollback access index status service user module host host agent 63285
field counter metric queue role pool