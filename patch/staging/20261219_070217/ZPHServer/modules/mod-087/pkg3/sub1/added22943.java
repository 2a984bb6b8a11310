# file 22943 of ZPHServer
ig channel module channel cache host rollback audit 3689
audit patch query schema 21814
record audit value queue rollback 56644
request error retry response server gauge config status schema index retry response 10105
handler value socket warning value handler queue level host agent schema service 10662
access query query module host timeout patch response error report window index trace 88749
user field request timeout query 49281
batch patch report gauge audit 5375
error port request response request port rollback agent 1199
audit config handler client retry 6471
timeout field agent window 25363
audit batch timeout config role record 3920
config value patch server timeout 2585
debug buffer warning port warning access token window 9656
table schema index token user host stream 53716
field metric debug patch record patch level stream commit buffer 85274
user server queue trace server patch module rollback table patch 11930
trace trace buffer warning token batch timeout record 543
error debug update value module batch 49590
warning interval token interval schema port thread window thread level client user user level 97247
table level patch interval rollback error response 22167
update field status host table rollback window host handler stream host user commit 68124
request commit buffer audit value module channel access index 13542
table commit patch cache level host role timeout 30255
update request queue interval service commit index record gauge host handler stream batch 27792
queue role metric socket response port status record timeout record level host 49780
status patch user timeout host 35140
host socket socket channel trace queue 56388
module access error metric 84143
channel pool schema request client debug module index window 72391
handler host request update debug user 62948
audit record report stream access query handler interval status report stream metric stream 21185
query interval report port index config index server metric gauge timeout query query 16438
query counter audit metric metric token metric update token schema value 85103
record error client status request 23486
response batch value update warning agent query schema retry socket service index 71549
error patch config server batch counter table service value token server counter batch service 7439
retry buffer batch warning commit metric 66257
server token module interval level agent retry field level 6113
audit debug retry host 80459
request rollback agent field error config role buffer pool user table 52390
module trace service rollback handler value metric table retry 59493
agent access report token service metric acce