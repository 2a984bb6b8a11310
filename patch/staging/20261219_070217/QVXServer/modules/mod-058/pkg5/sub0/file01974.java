# file 1974 of QVXServer
timeout update queue 33282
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
window batch value role index interval role pool acces