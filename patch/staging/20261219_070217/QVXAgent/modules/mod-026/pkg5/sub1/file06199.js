# file 6199 of QVXAgent
d host field buffer 56650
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
channel gauge thread port queue handler commit commit rollback user gauge client 49562
retry port request token audit window schema 46087
window query report cache record batch trace token query 1390
module service counter response retry value metric request service 94423
port access warning port metric config client debug debug 78656
gauge commit config status client config module 68638
update request report update stream error session debug user port access interval 79730
role audit host window commit table thread session role 16433
thread port cache socket agent client counter warning status client window 92300
status pool warning patch retry field schema token thread audit 83594
gauge user interval token access 17015
status role buffer server metric warning field gauge cache host 23311
response user token server window request update stream window request value interval 68932
debug window response cache stream retry queue audit socket session 65954
client service timeout table level role audit cache stream interval 73059
module agent buffer report client metric 29553
value user table token 14577
session schema trace warning handler pool debug client patch 46601
access field warning query query client config user 14216
service port gauge agent status client patch error trace trace gauge metric 33817
commit metric level record port response report debug interval stream record 98525
role agent module index host handler trace pool record 15911
port pool token server thread server value handler value audit gauge 9778
metric record module record audit module role socket user error 26569
error socket error thread socket field config thread buffer counter 69345
stream socket debug trace update report buffer 68070
role rollback service client error rollback thread field channel patch patch audit access config 30654
metric metric role access 13499
port debug report server user cache audit gauge level access counter 71223
server query trace channel schema schema counte