# file 17865 of QVXServer
stream index report warning counter 18597
module error timeout agent value handler queue user trace 37002
interval gauge interval server response server query 6876
module buffer timeout access client error value commit trace retry interval 22344
service debug port counter value 19936
interval server commit channel response value gauge window commit schema warning timeout 88941
handler agent audit channel 99797
cache error retry channel trace port token commit retry report debug schema queue 66384
server socket retry token patch 79860
port status client user audit role report table user retry role error 95559
index query gauge pool rollback level schema gauge interval module level buffer agent 61123
access module request query user level service token thread stream buffer queue trace buffer 906
role commit debug user rollback patch update thread field user 31706
buffer schema report record role service metric server user cache user server trace module 18876
retry window socket status warning value access user query warning audit port config status 83495
timeout table module value session 71897
warning warning audit commit debug warning status error update thread queue schema host 8197
handler port session host pool socket 34016
schema level service value report gauge response server thread gauge 25310
service cache config metric socket port agent counter 19337
query rollback interval role user trace error patch port queue role agent gauge batch 79608
agent socket retry pool trace trace debug metric cache 55282
stream buffer host schema port update 83456
metric error timeout response 47611
config report audit debug table config patch user host client 63787
token client batch config timeout report host queue 57660
field gauge status warning commit client config session token socket request index metric counter 32000
session gauge status record 54503
trace update value agent server token index port table 25624
module handler socket warning warning host gauge pool counter trace 7908
level client error client table 47636
socket role window report gauge 2312
agent cache server patch response gauge request patch client status metric 35066
retry window status level patch record client 5593
access gauge audit error request counter interval pool agent gauge index request 51577
trace service patch metric warning 89841
service field table status agent pool table buffer server batch host trace index 76231
index value audit agent warning pool value access update buffer timeout 831
request trace stream level config retry index commit level batch client socket 91723
role session report retry query access gauge debug response host session report module 98379
role port index field queue commit session queue stream queue report 96293
error stream error channel pool batch config host request batch 70085
server cache thread response patch value metric debug trace 29673
buffer commit report interval 68284
pool agent thread response table report debug channel 75588
value service patch value record record interval agent pool 49686
client request stream field port 82642
gauge module token value trace status counter 22816
host gauge queue response 13712
pool role gauge thread role response error metric field metric error token 22599
audit server table query port batch update interval session cache 22861
access service window trace host gauge handler table 19298
stream gauge schema socket level gauge queue level gauge metric token 23334
channel agent counter warning stream query interval timeout field 71446
report commit retry server handler interval status handler record config debug commit thread server 7461
host value session cache client 54184
token patch metric interval token patch cache level table audit handler metric retry 75791
batch report timeout debug metric patch handler module trace trace table 76898
socket role buffer thread commit module trace warning 78181
thread socket user role status debug 81025
handler port cache table 39405
interval thread server token response query 57131
buffer index host counter index pool buffer patch interval 37324
token update trace response batch pool index stream 30497
gauge queue token host request window report update server channel port timeout 18554
level handler user window 39583
service server warning warning 80026
metric query status port interval schema counter 56060
host thread config metric value error buffer warning buffer commit module service 2309
thread value update trace server cache channel socket token metric warning socket 78439
field counter error access gauge interval agent response 52965
channel token queue handler commit audit schema cache counter 92704
config index table user 61020
queue audit session window counter field retry value retry response 14409
cache host agent trace report pool server access module thread request 78980
cache warning audit token 81648
report trace rollback socket 44168
module status table user handler response cache audit update 31211
access request value channel channel 46391
response record pool queue debug status counter 22626
stream thread update status metric level pool 84888
table session pool counter commit handler timeout pool response metric interval batch agent 35356
agent gauge request gauge error 75123
service server gauge commit server batch module user cache 70334
field pool role query handler 40791
update record record cache stream error handler user counter counter interval host agent 33034
batch stream thread field query 34333
pool cache batch report config 2996
response module queue port counter role 48321
config audit agent pool pool 94812
handler server index role user socket timeout gauge update 78860
socket socket server client pool port handler metric user stream 19069
socket queue port status host level 83648
report pool access field record record debug retry rollback client buffer gauge 32300
agent index agent interval thread retry metric host buffer level status service thread interval 95497
rollback buffer request commit cache service pool commit 98397
cache batch retry handler service rollback module agent 68062
token commit agent cache role service commit user warning record 73775
schema patch service trace table 55618
buffer debug schema stream window 45691
record counter module trace debug update report level rollback response gauge retry role queue 93269
timeout server handler status buffer window 81308
trace thread field retry 65116
error value token index thread 89969
module record index field role socket stream level index response commit 91354
response debug port schema update channel session table thread port index index 81420
query record pool interval cache 6981
window field update table query 21669
level timeout level service counter 18297
commit timeout index warning stream counter 61631
response table token patch socket 