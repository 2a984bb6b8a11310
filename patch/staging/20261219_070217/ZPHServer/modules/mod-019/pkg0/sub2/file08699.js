# file 8699 of ZPHServer
ery buffer index interval update access 59712
response handler port index warning session debug report client config config channel record 93742
gauge trace cache channel host agent report value commit level interval queue request 75214
port batch level user service agent query response retry 34145
record warning commit thread status token gauge query 81216
patch counter patch server timeout handler metric batch status response token 2752
agent field response request session response commit index batch config token service buffer 22738
queue response table window buffer user report buffer 95728
error access warning server index session pool interval host port stream pool response module 30148
audit interval audit patch host 76944
buffer level level server report 82882
channel level cache port value patch batch queue batch socket patch 97766
warning query server client response pool rollback value value 60156
table report index server agent gauge user client token table commit patch channel schema 89326
module access module handler commit thread response patch 33215
level port service error counter server response value 99660
interval token client update retry 23512
status access window interval batch service rollback report trace error audit record debug 55025
response host batch schema window rollback 23359
gauge channel role service user counter field 78208
metric debug timeout handler counter socket agent channel patch cache value 75596
role record status pool audit server commit index debug value 80672
gauge server agent stream channel counter report trace audit port socket 51867
counter response interval counter channel 59575
retry stream stream patch gauge update thread level batch window timeout handler 28105
config thread host field buffer 56650
trace request rollback rollback role rollback value user query 15996
server query status gauge cache timeout stream host field request query agent schema schema 1829
thread buffer config field field gauge field metric config 31465
host client token session patch stream rollback 4557
handler handler timeout interval response timeout user query metric user interval counter service handler 42867
batch access index record module buffer retry patch 39168
access timeout patch status counter retry query query rollback debug 14347
debug timeout update queue 33282
role access report interval warning stream access host 10546
handler service patch agent 42088
metric cache buffer record error index warning record index thread 4530
service status rollback query debug table access session role agent token 34747
thread queue debug error module server debug module 71889
socket retry handler channel patch warning counter host port service 67462
timeout socket gauge pool request user response rollback commit queue 81501
timeout session buffer warning status buffer 30946
request error pool gauge window client audit host window host client 45811
config module user channel schema metric session trace cache port retry metric report 96831
interval debug session trace retry report access pool query port user 51020
agent socket thread cache table update trace update stream level agent module 88107
batch user cache table level access commit cache session port queue rollback 19114
stream gauge field buffer thread interval batch query 99687
pool interval request commit session schema 72884
timeout window cache error channel socket queue socket host report 5661
metric metric user schema interval socket audit port channel batch role client warning 78165
batch query pool request level channel update rollback interval 79794
query metric handler stream interval 62258
patch counter token agent module response server index debug retry stream port 73667
agent patch queue user gauge interval 42532
module index patch value stream 96765
index window index retry user 47920
window batch value role index interval role pool access error commit 70290
update request service record buffer audit 67910
trace session debug retry counter field record response status index level index thread 39163
module update counter agent status warning cache service role thread 10585
patch request warning value 34552
commit role port token stream field config stream table patch rollback update 90946
metric retry request debug table config trace warning pool record 91442
query host buffer window trace port 59057
config audit window stream config port gauge service timeout table port 39822
field retry commit batch interval socket 95089
buffer buffer trace field warning retry module query thread interval 59254
metric request channel cache request gauge record index user pool 35808
metric cache timeout interval query error response queue 64520
stream window metric report socket field module agent window patch warning handler 26172
index port warning socket response status user index debug record 44056
commit thread module port report 28387
agent buffer handler counter 15375
agent update channel pool session handler status level channel value client 16185
stream commit pool commit debug commit thread pool 38373
handler response client socket audit commit trace debug port handler retry stream commit 88069
field retry timeout port socket report interval report request error host module 40618
report buffer retry schema 36908
commit warning service window commit status session 93382
user warning buffer schema timeout request queue role 63007
error query table role warning field batch table 23297
gauge level cache agent agent batch metric debug counter report commit request request 6142
query host timeout buffer service 32519
port token agent counter request retry role stream level schema stream user 10451
channel gauge thread port queue handler com