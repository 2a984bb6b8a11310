# file 20292 of QVXServer
 service 41285
schema module buffer buffer audit socket 436
service level server gauge index response level server server user 71191
field pool table handler session 70985
level table retry handler queue rollback token index stream batch 52377
thread window token buffer client patch update agent gauge token level level gauge 76452
response timeout module report request error handler user handler index user buffer table 72552
access port handler debug client table socket pool token pool audit pool port timeout 45594
access request index retry 58677
server stream trace audit response agent stream config host request access retry 31320
queue error host trace update update role token 52246
queue port status agent status rollback audit update trace trace trace channel 23529
buffer port module trace user report 57731
module update thread pool warning stream rollback role response index 13520
level request request user index interval response queue interval query server service rollback 8658
status agent pool service service config schema response error error response 96519
value commit audit gauge retry agent record 52521
response index value update schema service batch schema session field rollback request debug 44130
cache retry trace queue client commit patch socket window host counter agent 92554
server handler counter server user gauge level timeout 48822
rollback user access gauge interval batch agent module update agent status host debug 14508
server port index window request channel response audit update index report cache table value 90286
access level window window audit audit buffer queue retry update interval 37104
query schema service session table module module 36368
trace metric access level v