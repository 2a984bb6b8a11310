# file 9505 of QVXAgent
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
field counter metric queue role pool response 88097
service queue batch handler channel stream warning rollback user counter error 322
warning schema server audit commit service timeout socket report counter server window error 32459
audit server config metric warning role response session handler queue stream 86386
access batch interval token patch report config socket rollback patch timeout client module patch 40031
config thread report index schema patch retry window thread audit port audit 62737
module counter client audit client level 87079
retry host host thread retry level warning update error field retry 18205
audit port access rollback counter queue gauge field session window level patch schema rollback 35402
host retry request batch 70467
access value report request debug table status patch response query batch thread token 297
schema patch patch trace module 99843
c