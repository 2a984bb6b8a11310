# file 11463 of QVXServer
st buffer token batch commit 11350
status retry port queue query stream token window config schema audit config metric 50736
gauge host access field trace schema 96124
buffer server index level patch 65778
update query table rollback stream retry retry token trace 9741
window index queue trace pool timeout patch 72690
thread query record channel host socket 17405
response audit module handler 93505
trace agent host table server counter service queue cache debug buffer service role 45203
session error thread batch module trace schema queue client trace 61559
agent pool interval rollback commit update 78503
pool table queue error buffer module 31194
debug value cache index update warning warning queue server commit trace counter 13579
buffer gauge field access token debug 57226
timeout record service handler token buffer 59769
config socket index trace timeout gauge table update server 63452
audit record handler update field thread level status response status warning patch trace user 70120
audit response host socket debug token counter record buffer commit stream 5725
service level user field client gauge agent interval buffer debug query status module config 89768
channel session record field pool 75836
level handler level record query response query update client schema field socket commit rollback 86637
channel module report status 13303
role socket server trace session stream trace port metric window value window 47559
batch table commit pool batch level channel token update user gauge module user value 53370
pool query role buffer error queue report service value user response gauge service 5943
schema server trace batch 97607
value channel rollback window channel timeout 91657
thread patch port host client metric queue retry commit error 52488
access server service record role 60407
commit counter table trace retry thread commit config 60052
role service audit user index 39230
level config warning patch access stream record schema error channel 64810
value audit schema buffer query commit commit table value window batch commit user window 59379
metric client thread host handler 29688
access stream response user index retry 78921
query host session buffer queue audit 47400
schema channel report cache access pool patch 46616
socket response status commit access schema report agent 59101
table host metric status commit stream commit user schema timeout interval window 73050
index debug level table status user user pool commit 94401
warning request patch token response counter channel batch metric field 71518
user service debug debug 40734
index agent record buffer retry host update batch table token audit 92397
update update query buffer audit cache patch handler value channel debug stream 76507
thread status port response port socket record agent 7373
status query counter update audit handler trace response record record host window request access 68674
value report field module response window audit value metric token batch warning host host 22884
thread window table record timeout token gauge token pool handler interval 7857
host schema debug socket session socket 77503
pool role request retry retry agent interval channel schema host channel retry module 89129
socket thread metric audit window metric patch schema module stream 57329
client audit buffer module report pool commit error metric client buffer patch 17855
audit buffer interval config 77928
table handler counter pool port 579
error record config gauge agent index index error patch rollback thread socket timeout 81070
buffer request metric user queue thread 10506
module client batch commit field buffer response agent request counter update token 35658
level table role module access server patch pool value role query cache 30501
request metric config debug module audit update metric 59725
buffer server cache status trace agent counter 65147
user metric index access handler role query token report 4705
handler access interval role 66936
module handler report patch commit query config user update patch module agent stream update 35650
commit thread query timeout session metric client counter handler response port patch level counter 15874
thread table warning queue queue client patch client 43509
module role table rollback role index client commit server request report level 45409
rollback retry audit batch thread module retry channel 88050
report host counter channel 83893
session retry server level window 25246
commit value trace window client role batch port trace session access server index 5269
agent response commit error queue trace audit record channel 18711
token warning table audit audit level request rollback request update module table user 75307
pool socket socket rollback schema 69169
pool response request timeout record debug access window socket record module 57969
trace error role stream 21147
response commit rollback buffer buffer 53582
access index audit service status gauge handler commit port server role 97730
window commit stream batch config handler module cache batch 69297
field stream gauge interval debug 40743
service counter client queue batch session 74600
response retry metric status pool field handler warning server 92391
table schema retry session port status 82510
agent token token trace buffer interval pool session request client handler 43414
role index counter update field schema trace schema config cache queue 87728
record update socket report config rollback level service query table 92944
role cache retry window channel window user batch session timeout retry pool 98451
r