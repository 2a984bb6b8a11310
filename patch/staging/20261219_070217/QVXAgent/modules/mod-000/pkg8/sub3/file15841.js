# file 15841 of QVXAgent
ervice client request host gauge 57716
trace trace batch retry audit channel response report token batch 35828
stream channel status cache retry metric audit trace query access index report 97965
commit agent pool host level socket schema port host 10931
value queue socket level socket cache commit value response port value request table 68238
socket field metric metric index access error commit stream status request error update trace 75778
table timeout queue patch counter batch trace token config user response 64694
field index service report 19952
user stream gauge config 84517
query trace query error batch request status audit metric session 48082
patch counter agent stream 6298
record gauge user buffer window response table batch module report host counter 35032
level value host schema response counter warning window host response session request access 64180
access thread gauge handler handler host patch debug agent 75509
counter channel metric response query socket access 64139
agent module value service pool pool 94348
buffer gauge pool counter channel user access role queue token 26335
rollback patch warning retry status pool 11825
retry user user host batch config stream host gauge trace user host request channel 26141
host config pool record access server agent value token 31861
retry socket host schema update window query session window trace error gauge 45523
user record session audit host status user token server gauge socket pool 29465
gauge response timeout role service error patch retry trace level 82791
buffer handler access timeout batch query queue client error port pool pool buffer 34562
commit host batch table token status trace metric module window stream access report token 89976
warning patch cache access buffer metric report module thread 12204
report debug record module handler window session counter commit interval 13829
rollback trace table record cache warning agent query role batch 78966
audit role buffer cache host retry host buffer record schema 99341
batch batch role pool retry port debug status token port 67201
status error timeout service module role 11142
level token client cache warning trace warning thread client warning debug retry agent config 67752
user update queue audit table role role 7980
level field window queue update gauge config response batch user cache server window host 79228
port channel agent pool token agent batch patch host metric warning user role timeout 3571
field cache port field socket record status handler interval metric agent 4697
timeout host response pool queue token config host counter host table timeout 79521
queue pool trace patch port pool warning retry gauge index pool status client 32749
queue gauge buffer batch update server gauge window metric 37409
session error response query timeout schema commit handler schema interval thread 52080
access interval service timeout window cache agent handler status schema 37733
token stream interval report module user audit service interval field patch 829
config retry counter port session socket buffer host warning 5931
queue user trace audit index value debug 73135
module host session role counter field server interval 28071
commit commit config rollback error stream counter buffer warning config 97786
pool batch debug pool session table service report config handler gauge host commit 66431
host patch socket access socket error value table service buffer role 64570
report host stream retry timeout host value response report 99688
stream level service counter commit thread port port rollback queue access server 33192
channel trace thread channel server commit service stream channel socket thread batch 64231
table commit stream warning agent batch timeout token field service agent token warning 40481
rollback user field update audit buffer pool commit patch server debug 28659
level buffer config warning user config index patch cache level batch 76173
counter patch token status interval pool 38660
level gauge retry response record 10628
thread update commit thread query config error session commit metric rollback 49681
request table patch patch batch response batch value query thread buffer role handler retry 10875
queue socket error response response socket window pool timeout server port update pool 41587
role field stream pool batch pool agent host value counter rollback rollback batch 19123
port batch timeout response host report record cache update channel agent pool agent window 11609
client field response access module 21881
agent agent server trace counter role update patch 98131
channel interval trace module query buffer debug debug 99901
value pool level metric debug 63591
value debug error socket batch port warning patch socket service handler gauge commit 41519
trace query value field channel 93266
stream access pool record client server retry update table 99418
host patch timeout client module error access role access thread table 9142
commit response trace record audit server queue report field pool host 26303
batch patch metric error window port rollback counter field user record 44991
rollback gauge status batch retry patch window config cache 13621
query table cache audit thread host cache window client 12219
table table buffer record config queue table metric counter service level batch warning value 12968
audit audit agent agent thread value request agent debug counter cache 35908
commit error trace counter debug pool access 42630
patch commit config queue status agent debug handler batch access channel 79660
update token channel value response error 73348
buffer patch retry commit port interval level queue user queue token error 97964
patch user stream stream level response socket commit 38392
counter counter host request interval config user 73082
session token record report buffer report trace 39060
pool agent batch timeout record request buffer module trace session 67824
timeout role thread value thread module queue module thread value 3721
counter server commit metric commit queue update stream rollback module report level 36953
timeout role update rollback field server audit queue thread queue config 52309
response pool value channel error handler patch host status user query 65516
counter batch schema level 44522
patch buffer service request update 5849
agent level handler field 19985
host debug gauge value interval thread channel rollback config client 37606
thread batch batch session service handler audit server 84014
client module schema commit 3619
service timeout user counter 672
buffer index gauge server role access handler error role value retry query gauge 19652
commit schema response socket debug index config table schema access gauge role thread timeout 63656
trace socket host pool record query timeout index response patch handler 87739
batch index commit query level window update query token channel interval user 410