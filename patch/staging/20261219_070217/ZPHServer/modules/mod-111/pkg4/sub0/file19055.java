# file 19055 of ZPHServer
 queue pool counter response 98152
stream report role update warning socket 61295
module channel trace client gauge agent agent batch table value 35796
table rollback level agent table 72406
audit window session level client timeout schema table gauge interval queue 85908
trace user server gauge role gauge status patch token 39178
user status request user queue 72461
gauge handler value session user client server stream channel channel queue socket module timeout 51055
access buffer schema response port agent handler audit 21483
timeout service buffer channel channel metric socket session warning access value stream error 9418
error window config user report host query error token patch request audit 3674
host patch timeout metric debug client thread error value host session client thread pool 95996
role access socket retry stream token window window gauge table 85562
level gauge buffer client module rollback schema cache socket agent 57989
retry interval access level field update schema 24247
user retry index commit socket thread audit update channel queue rollback 47474
window index gauge role table thread access response metric token 98512
role socket audit thread 90873
warning pool handler window 89293
client session error patch trace channel value token 58654
config queue index value 7917
counter patch server session thread record table patch record server pool update status config 95312
thread table socket batch buffer 66909
timeout debug port buffer debug status pool module schema warning port value 65353
thread session buffer server host config 88397
metric schema timeout timeout table rollback patch token token server value queue 29487
user counter module stream 54271
query gauge token index thread config warning 73451
schema metric timeout channel patch audit module 85714
field window update batch debug buffer status stream 66017
timeout report table buffer thread counter port config gauge 60298
batch status warning queue report 93061
module batch warning server 56352
handler metric response field audit update host schema trace socket error 37515
request module stream buffer timeout config service debug 79204
role module counter schema value status config host module config 15386
service token host record agent port level patch interval record 68277
session role update record server field warning module stream value update field 96338
response port config warning response cache status debug access session 72051
host value timeout commit buffer token metric warning 17762
host warning request gauge gauge token field counter stream level service port role 99423
metric record index server debug patch port session counter 2554
report status metric audit request debug client user 40770
port module query metric patch agent response interval pool config status table level window 54937
field port query cache warning server 55899
pool user thread stream request metric error pool trace client access error 92843
value patch thread rollback service cache token 41656
agent session agent audit audit audit 55959
service cache index queue cache report 72956
window debug trace channel 30863
cache channel counter socket 30708
report update rollback metric module 72044
handler update debug config index request interval rollback agent timeout report patch commit field 77539
stream cache patch patch session interval user 65727
level cache client host 26360
index warning table service counter stream channel response access metric window 21623
level stream channel stream 71511
interval queue status server host stream request trace 93182
rollback schema commit level warning queue agent socket host server status interval client 1015
module server audit port user table response commit commit config 16973
table schema buffer rollback request audit index request 28760
index port audit warning batch value table token thread service report counter 22421
role buffer handler cache module 75922
session level client retry 5866
audit window trace queue table error cache counter update server 47185
interval metric token host field thread interval gauge status interval cache cache 27153
audit user access batch channel commit config cache metric commit window metric agent batch 68450
host buffer debug stream user server role response 55994
session gauge report server interval debug gauge module batch host 70807
access stream field client level access status queue metric response agent service window window 92209
agent service channel trace buffer audit agent access status 53558
token timeout schema error rollback report user 90758
response query server patch metric client interval client metric audit error handler interval handler 75169
socket response socket pool config access 45841
pool port update field session index access 21963
host index level port response debug retry update value 67676
thread stream thread schema server buffer response batch gauge index config interval user request 74695
field index response config socket access access level channel query schema request access 28866
thread field agent audit field error response server interval schema client service 90773
handler port table query client record response request request patch warning service stream 69079
channel table interval timeout token channel queue access record request 77812
batch index field commit request access audit status level interval warning service error 53963
level cache patch server value 20539
field field metric index response request warning audit field 73455
request port query session response tim