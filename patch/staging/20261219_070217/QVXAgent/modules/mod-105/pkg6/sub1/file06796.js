# file 6796 of QVXAgent
 query metric user interval counter service handler 42867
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
channel gauge thread port queue h