# file 19213 of QVXAgent
 level config 34037
role report commit queue agent 47203
commit counter response channel module 42997
index debug commit channel stream request server 70309
commit warning request config session session report channel rollback commit table field debug client 24780
user debug commit access cache commit stream 10491
client status server client status window 23958
metric update session config request debug value access table 32806
report patch channel socket patch 85603
server stream error service port update handler rollback service 30345
port trace metric counter 42997
window handler audit status user module index 47046
thread agent table queue report stream warning cache 12139
pool batch commit query service record access queue 80170
session trace status record channel table index 98482
agent status gauge token error channel window patch interval 68682
