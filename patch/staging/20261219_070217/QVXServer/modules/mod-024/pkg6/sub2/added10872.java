# file 10872 of QVXServer
nt 92554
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
config service record counter pool token thread query role index service host config 79346
buffer metric server buffer interval mo