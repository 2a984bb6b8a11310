# file 14361 of QVXServer
 6964
retry rollback service counter client config config client metric metric 52585
trace response channel token buffer host interval metric user patch request batch client 50959
service record pool window timeout user 19291
user report trace patch field error error access record agent handler interval port 33596
port channel buffer rollback 60489
token index audit patch patch stream buffer timeout access query config 38922
metric debug value port status pool thread record server port host report 25184
channel socket counter socket cache 82898
record patch request response server index response client buffer audit interval 31853
queue table stream table agent pool response query retry counter patch 71574
rollback user request metric status config 73566
gauge query queue gauge query value cache host query status 57244
level socket token port report status window 60011
server debug interval record 47518
counter session schema server agent index thread pool 44075
channel retry access stream channel session stream report client rollback host value 27335
token error patch status retry status thread agent debug 91217
queue service config report batch 58936
index patch service service field 86288
service status thread stream timeout 45959
agent service request schema trace retry buffer response access agent role access stream counter 39202
interval query record index access host retry server window trace stream stream 46571
patch query rollback channel patch token service gauge gauge 98181
retry query access agent service server query record trace audit window thread 71594
server port client status 78335
record counter client config 69777
patch role value gauge agent queue audit timeout metric channel metric agent 56790
agent handler index batch batch access pool client client debug record handler batch 90319
role report counter cache socket token session record user config level channel 68694
patch module pool table host record config warning query field 38790
server role table client request server error commit 7836
patch batch value warning buffer rollback query batch index access trace debug role user 28418
rollback cache cache port buffer update 27490
batch schema queue timeout service debug token module user update commit query token 95789
level thread request queue gauge interval counter port status port port trace status 47607
user counter channel commit access 57529
index cache user module agent warning request field interval cache module 34782
patch response metric socket batch 94262
module config error audit server client warning commit gauge session query debug level 9197
index counter gauge interval user cache user client index window 2028
module gauge session index config response level update report status level agent rollback 15076
pool buffer service user 60316
patch module config field config value 54283
response update metric counter buffer query agent pool query value audit session role update 58766
response warning query client client request batch retry socket buffer batch schema 56354
batch error session metric trace channel table counter port retry 42487
index queue queue queue value service module metric request level request retry 63455
session warning request agent 87853
metric index service server client config timeout value 19734
query batch user warning pool socket config queue config thread access 66190
server debug socket channel table server config user client audit audit batch 11714
channel client timeout warning buffer table 56631
rollback level patch module counter 20222
module thread rollback index field batch session role index schema 41798
field trace handler status access host metric service update batch pool value pool 24597
table error batch channel debug report index user report config 3001
access interval request host 88995
module host patch table response config status role update role config error gauge 56947
patch buffer gauge role access 29583
host queue user queue gauge value service token socket server 11248
commit role table batch token response update debug index module index 28596
error trace counter patch access request 39678
server user schema query error commit token token queue client error update 1217
table value role patch client debug 39884
buffer role buffer role retry pool 38337
warning timeout metric patch gauge report value host token window user cache response module 30656
port counter role stream 22923
trace pool queue update value level record cache patch debug role 66932
update buffer record role record metric commit rollback client value update stream query service 21775
commit response access socket update batch queue response channel 38708
channel gauge table audit agent client record field module token metric 42950
batch patch queue user channel index cache pool debug value thread 47218
stream metric batch metric status warning window handler role port table token 66159
batch counter query access agent user pool audit channel 58715
window counter record host 95883
debug debug field batch 78119
index cache channel response index field retry retry table interval retry gauge buffer 25062
update request status error cache window retry session server token 97682
cache access request host warning level pool debug service 65987
