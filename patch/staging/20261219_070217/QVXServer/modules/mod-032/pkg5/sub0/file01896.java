# file 1896 of QVXServer
tatus record client port pool 5727
thread host queue role agent query port 4799
index rollback role value thread service client window 40843
socket user thread session 45177
stream thread status response patch counter rollback record config port debug 76281
request retry counter timeout socket counter server agent debug host host token 80484
schema field error audit gauge interval port queue batch host 31254
request rollback schema response retry level queue access 12437
counter role commit client 31440
pool config service gauge 30142
window batch handler config update 76746
host value metric user rollback index table 69421
debug agent retry token channel handler role trace index service trace 50458
response schema gauge host debug agent 98424
interval report patch field 36362
service report window query host token 7043
window agent interval patch 51030
timeout socket timeout config report 17449
value timeout patch metric level debug gauge user interval socket 9532
timeout socket response window host stream patch 24142
config port record token field pool warning counter role commit value 83961
pool port role response session cache debug pool field stream counter schema server table 95274
host stream stream port status config 28746
metric socket schema host patch 77081
status error report field host interval session interval patch warning 56151
trace metric session commit query retry thread 12295
debug session status window 78457
buffer report gauge queue buffer debug report request batch buffer trace buffer table request 33684
timeout warning token server counter value handler agent config token thread client gauge 70050
update warning session index field host table config update response 33041
counter channel response window token request batch 7479
user socket retry stream counter rollback 86776
patch module user field handler 45120
trace socket window window trace thread rollback report update debug value trace module debug 74846
record index response batch timeout client window query debug request retry user update stream 26872
rollback schema timeout queue host warning handler trace channel status config schema 33091
window metric config gauge session query stream service batch port server record request 56652
warning record interval client counter value server session value table rollback 20352
level update audit host service thread metric level batch buffer report 41080
access trace port table channel index counter cache debug config table field channel batch 85689
counter interval patch token config socket module schema 61211
retry rollback user audit user retry server interval record metric client token 8487
port update config server 98779
server audit role level cache record table trace request config timeout token module index 73048
gauge metric request report session patch config patch config field 45653
socket gauge schema token update session query index 12054
response metric gauge index interval 84286
client server schema role module user report commit thread server response commit access 54354
commit rollback thread timeout patch audit 14520
counter status handler server service gauge metric window level service counter server 35854
port level thread field table token trace stream 21648
session value client field 4097
timeout table access value handler session gauge debug retry 67018
metric report query queue error user schema error channel 4217
channel queue query level 35070
value agent module timeout cache server audit response gauge schema update window window 5056
trace field pool index counter config update cache metric service 57808
table user rollback thread stream socket service module stream client queue role 30520
service batch schema server audit commit batch error debug queue level timeout session 10001
client host stream service audit query token queue pool patch audit counter 4259
error report service window queue config field 86697
index table port session value update 6604
port query stream request retry interval update queue counter 62308
debug thread stream record audit error patch record error interval 27519
warning channel rollback query service timeout query handler value rollback report module gauge warning 85829
rollback status field record metric queue service queue audit update 7626
request client channel timeout table window 86954
report rollback batch schema query module debug index retry cache warning table report patch 22491
thread config channel gauge channel retry server user request session interval 24784
status counter user buffer retry access metric socket client 21165
audit field cache token rollback table 32974
debug query gauge user level agent cache gauge field response index update socket retry 72166
agent gauge session handler index schema error 33322
batch port audit queue 63603
handler schema level gauge batch host patch 81411
trace audit level retry client buffer 11342
gauge host metric session handler trace cache client status 35107
server commit debug retry handler status pool table buffer level socket commit 70292
request thread session socket thread interval server queue debug metric table 38860
retry session error query 18663
batch warning channel batch update metric role audit status stream session service module 56013
token service record counter agent commit 4059
access interval cache access counter 3175
socket patch client queue port port warning session socket schema pool 8455
window error counter index 57873
debug gauge module warning error channel error 82214
cache queue handler host config retry service response request response stream 95566
channel queue update response timeout response value table record stream service config value 2127
level record retry rollback session queue handler table batch 57200
buffer patch channel batch query 43214
commit batch user agent 28220
status session index interval interval response report thread handler level timeout token config 34527
session record index metric record rollback batch update token client interval pool 94894
module field client batch server query index commit 18721
buffer handler table trace gauge host query error rollback record request gauge 52190
trace config user gauge 68738
status level error buffer access report response socket record query record window 55060
schema thread gauge retry interval commit audit rollback interval interval update 23279
interval cache batch warning record client token 77824
t