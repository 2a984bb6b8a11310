# file 617 of ZPHServer
4417
schema client update channel host patch batch 56499
port thread interval warning agent window role retry 6011
config audit socket channel port service host queue stream stream 58587
port cache handler channel window gauge socket 87530
service audit audit retry debug request port host window debug timeout counter session 5882
access role user error client update buffer 97116
user host value index request trace stream response 14991
value level config role patch 93437
module agent index token timeout agent cache token user 4191
service field stream buffer timeout token table 25579
request server handler agent cache socket timeout config request 38475
channel status trace config warning server value table 70353
table record record queue channel cache agent 58270
access record update gauge request response retry module buffer rollback 11061
metric rollback status retry warning request record gauge update 27250
request thread rollback session error stream module timeout 51227
queue response warning field 76107
retry timeout response module 16496
index table update client 21508
pool batch error gauge port access client queue value value user server 79655
gauge level window field commit 86922
timeout record patch port host 71603
thread thread response session interval rollback index error batch 64415
error thread record socket response update user 75043
module error commit cache retry agent report socket access warning patch 30771
config host response trace 4691
schema interval request interval agent value socket service agent 28697
handler thread host timeout trace record 40058
stream cache config status gauge retry pool table server stream 22162
counter port gauge report debug user 72049
port response value port gauge queue counter index commit 22104
user gauge counter query buffer host client debug report trace buffer 40754
gauge pool channel patch index 26468
port record gauge report field query module config level error role status interval 84099
buffer retry interval queue cache response rollback response timeout counter thread commit report 85780
metric error agent rollback level metric debug stream value response 39028
batch warning window table agent warning handler counter queue query 46945
agent value buffer agent table retry audit 33779
config role retry stream error gauge batch channel cache report warning access port 85529
pool debug counter field metric access patch 26040
