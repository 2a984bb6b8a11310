# file 2956 of QVXAgent
 handler index user buffer table 72552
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
trace metric access level value channel batch patch report handler interval gauge 4086
host update client channel trace channel user 35491
audit pool metric channel query error host 9144
timeout handler commit status agent role queue 83659
field module table gauge status thread access module cache 27330
agent session host channel queue value query audit session agent retry token warning 86658
config service record counter pool token thread query role index servi