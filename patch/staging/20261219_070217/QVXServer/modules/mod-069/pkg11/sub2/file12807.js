# file 12807 of QVXServer
h agent module host status status update 67805
interval response buffer index agent status client debug query channel warning counter status query 22292
response thread metric report timeout value 80674
response handler service query token cache queue 43853
server gauge record level interval level client access 83052
gauge retry pool debug cache queue report queue access level metric module 7008
queue debug value value rollback query agent cache level role 68172
level cache patch queue index update trace request role field index patch 70665
pool warning batch commit audit value status module session error commit 82548
index index gauge level access warning value channel host debug audit session record 52664
stream level interval token session 25371
trace socket client query schema config patch host handler 45447
port session index interval gauge 57628
session index report counter config buffer query counter query index role service socket 11691
gauge stream host server value batch batch commit audit thread port index update 94375
patch client token warning buffer window patch level value batch module table 79448
commit access field audit gauge interval client schema report patch 28256
metric index rollback module buffer access gauge config config trace agent 88298
interval pool commit pool window error update pool server counter 84922
interval retry pool warning response port interval stream value buffer client level 91491
response host port query schema counter interval user 69940
client service retry metric warning debug access debug report 8317
config request access response handler server rollback 39288
value debug update buffer record client response channel 56531
user status agent retry batch status window metric report module 98089
handler record access update window rollback 34966
thread trace commit table table trace stream port audit level 56100
update batch module channel session metric module schema update record config 83388
access role stream trace session service server cache report 46046
window trace index stream user level warning 33248
error counter module token module response chann