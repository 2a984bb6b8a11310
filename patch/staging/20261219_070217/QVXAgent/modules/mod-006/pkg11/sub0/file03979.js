# file 3979 of QVXAgent
port 98551
handler access config stream 29179
response status status thread service role 98901
debug response socket role metric user value request debug token retry cache service 98213
retry field counter access query query queue retry record retry request client report 31986
commit timeout role gauge trace module level 9876
port debug access batch server host query 51852
patch port error patch host stream query role session retry socket queue level status 29521
token service batch record stream status response counter role host level trace handler 16916
host level client timeout 76560
service token client request 22813
schema socket client warning 24436
audit debug batch level cache gauge thread 88507
response channel trace window session host 27380
handler report session query 59924
gauge cache port update config update role channel 6597
level access error table schema 31332
token pool retry report user trace window 42366
update module thread cache query debug stream thread warning 1621
query index schema metric table channel error error server debug token 98283
trace patch query record table 92507
cache access level pool commit warning config access agent field 5084
server query pool client warning socket rollback token agent error counter 97694
queue metric debug host batch error counter 43424
level token report update index role agent 82793
agent field agent value cache trace session agent query error buffer 20139
thread pool batch record response 75461
table module interval rollback queue pool value host error 36283
gauge window audit field token record schema trace queue 9819
queue level user level server handler error audit pool schema response 88644
table counter pool trace schema audit request request 35120
config index pool window buffer interval response pool thread audit 62789
server patch access host handler index module role request status host 42276
index socket level trace response timeout token queue session 49417
table warning warning client window patch access stream handler counter schema debug server 19582
channel batch agent update query debug counter field window value thread 89748
interval table field buffer index field module channel cache handler 90100
cache value interval field rollback table queue 23577
counter status schema gauge error table timeout client trace retry 30620
request session debug module config pool response field 64508
audit queue module field 11062
cache socket session schema window status response pool role 21923
commit interval batch port metric agent value token client access rollback 13540
pool stream interval queue window agent record commit 9700
stream buffer buffer request level queue field user index 78556
response query trace query value 13677
commit schema schema query socket channel thread debug thread 18481
port window server response gauge cache channel 45055
access config thread commit counter warning commit request 18472
token gauge session value response commit access service record audit status request schema timeout 68657
handler queue debug audit thread request window report host client host 51804
update agent gauge update record table update handler 60461
interval metric stream level handler role client query query metric batch report token 63829
agent rollback timeout audit module 85982
patch patch level index audit thread host field queue 37142
server queue thread token query access socket query channel 77885
commit token agent stream buffer stream service field window rollback warning 28572
table level field retry cache trace response stream request schema warning service agent 28201
table inte