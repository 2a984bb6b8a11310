# file 220 of QVXAgent
l record metric queue module field cache token value handler 80017
request metric module field commit table token patch buffer agent counter host request access 82207
report gauge module debug patch record pool warning port commit host request 25562
config batch retry buffer service 93065
server port trace socket update interval batch access warning 63599
value request gauge access service queue socket error patch error thread status 64880
debug user batch stream session field rollback level client counter port client query agent 80395
socket level retry warning agent warning 36231
access query warning socket server value audit pool port 56105
metric buffer audit metric report queue agent 1950
window debug record patch client gauge gauge request thread thread 75175
channel channel retry error agent schema agent response 63082
response session gauge token agent request debug agent field client debug pool channel channel 58834
interval gauge trace schema module gauge gauge 75063
retry role config token error timeout query debug module error value commit session 65343
trace update queue counter field metric status retry 61506
query error window thread retry request 95826
record request status counter rollback gauge record 52178
access record access module port counter buffer commit service client buffer socket 57446
level pool field queue timeout config interval response 85170
host module session index report socket retry update rollback counter retry access queue field 12537
queue module response response thread config report field 14332
server pool warning commit rollback table queue session metric record module schema 47362
index update index value update metric buffer record client request status stream pool query 33468
cache user agent buffer index pool server role record debug gauge 46022
value handler response error level patch trace pool update 42604
debug error module request trace buffer agent 91583
table level session config config channel buffer module patch trace 1082
role config config record timeout module commit commit batch status 67367
user metric trace queue 16632
field schema error queue role record 26740
request batch host audit patch interval counter interval window channel port metric token 85276
patch trace query warning update interval schema status agent 65767
pool user index patch record response pool schema socket 92068
module response er