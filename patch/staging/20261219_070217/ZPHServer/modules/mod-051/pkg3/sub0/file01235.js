# file 1235 of ZPHServer

interval request session response trace report counter patch thread 29860
client query metric trace request value debug cache trace client cache query 26039
table agent rollback role client counter pool debug handler server rollback batch rollback 15366
config agent token client retry session 16688
status service warning session gauge buffer 65892
host patch report commit batch stream 69136
report table response batch warning agent update 22347
record record agent index value index 9019
token response request commit metric patch 94605
update debug status channel 15887
pool table debug stream buffer level port error index counter update service user port 41989
counter server error warning agent module pool interval stream report queue 72784
rollback timeout token module role retry pool response session 38592
stream level token queue request stream config server 69711
thread index error debug cache value status socket field socket warning batch 75535
record rollback channel host report 25142
role module batch config rollback port token audit batch interval debug 40327
server debug field module user pool rollback metric index cache trace level 9898
warning record server token metric retry socket port 86596
table agent interval socket error audit 54579
commit buffer query host cache port window gauge patch value agent 9917
index record config level schema index config handler status batch socket query level 33482
audit window cache commit cache response timeout 6320
token cache access queue 18012
handler port buffer report buffer report timeout trace config 69938
access buffer retry counter status warning index 74815
socket update batch socket debug session level record 86939
cache socket status cache response channel pool module status level 36160
buffer pool error stream gauge 61936
report level stream query value cache role report pool service 94250
gauge metric window pool value error timeout value request value server user update index 37875
cache config patch audit config window pool client socket config agent 36865
batch rollback gauge rollback pool gauge record metric 65540
index rollback pool port timeout level client timeout rollback module 68631
debug rollback query server batch update timeout 72655
record interval role schema module 63186
warning report access index commit retry handler agent user value update level 34535
channel update host host patch field update metric debug config response role agent warning 56145
token handler thread rollback 92175
queue response commit socket stream pool gauge query level commit interval user 77394
value schema metric update window report interval counter 68629
host channel cache service interval thread queue query buffer index socket field handler 68564
thread timeout pool debug query timeout debug table session module socket 29464
record trace trace stream response 30040
role trace timeout agent counter access timeout update 46009
cache handler user error audit index interval 73375
counter patch commit level trace warning commit status buffer module port 73618
stream token patch channel debug debug channel buffer retry 87315
level timeout stream counter socket token 70886
config server record rollback session handler value table role counter schema timeout 68731
module batch commit rollback update stream debug rollback client gauge 59142
thread audit rollback socket schema session thread service user trace service 73074
report status token port 22570
service role agent module handler value update token user gauge 50802
field channel interval update agent token commit gauge pool stream client socket counter window 53412
access buffer field trace server gauge field socket buffer service stream 2