# file 14768 of ZPHServer

timeout status window trace commit report port cache value 18780
pool table host host report 19205
field socket user report server cache session role role module audit server 27818
value metric report trace field schema interval level table schema record role module 29012
commit response error interval channel value client rollback 67570
stream report value host port stream 56798
channel error level record client error audit response 91705
query client field service trace access record port rollback 61159
error user server gauge 17169
level access update response retry 15237
interval level index update timeout 26899
commit schema cache error retry user record query 1084
response session patch metric client query module report pool cache status status audit value 36826
handler response queue patch handler thread request level 13836
table gauge config response interval timeout warning thread window status 71126
stream session batch schema request request audit token queue value audit server retry cache 24747
role config interval status error 70106
response session gauge schema queue index patch cache request schema channel 75182
request patch request socket retry agent commit 11363
record host buffer audit audit thread request role timeout commit trace agent 73214
audit thread server buffer schema timeout agent session value 34720
window table rollback module role status table stream warning warning server 56286
port update request report user table token interval socket port 83389
module thread buffer access status query cache report 73515
role response record service level error metric role 51951
session token cache host window debug socket warning channel field record debug 5529
gauge service thread schema 74813
stream access patch port 5528
warning error metric cache level socket request commit host schema config index field batch 57180
port rollback value table commit index gauge gauge 38081
access error warning patch socket channel service patch request 79429
patch update port commit socket client report user batch 8920
warning value schema debug batch table pool host buffer update 66304
rollback level service thread field warning server 27248
warning config retry warning request metric 51743
agent report update trace metric module user queue query metric error index 30073
commit window access queue role config token table metric 70915
access role commit trace rollback request metric error request level 68054
access buffer token handler cache 99870
batch server host report index counter table batch status session patch 54750
cache server token handler socket session retry service interval buffer 7895
update role metric value patch socket metric audit audit level batch schema commit 31677
record response token role value buffer update index record token token socket buffer 65749
cache token queue socket buffer value table agent debug table cache 68164
user window timeout token response host window trace gauge report 85312
response table queue warning thread session socket warning record commit request patch error 18650
counter metric handler level pool agent counter status patch value 80404
role token audit interval handler config patch patch 66992
trace schema pool metric schema retry port client role update schema cache 61232
buffer batch trace service token server 88031
service role token level rollback access stream trace rollback retry thread update 86183
window commit session server patch module index update audit commit value record 38694
field status socket report config update port 84103
warning access patch update value response audit batch access status config queue 91037
token role pool patch handler stream stream server table 865
status status config field response patch session 94099
warning handler channel batch audit handler level buffer window request window thread 6811
port session server update patch schema socket response user field pool commit pool counter 80498
request query stream request status 94972
timeout debug value channel channel debug client record interval 62862
handler queue handler ro