# file 7513 of QVXAgent
 warning socket report thread retry update 19044
host value pool token record table debug patch report queue window stream cache 20552
user field stream level client user 4089
stream config role channel timeout handler socket module handler 63248
retry timeout trace value index value patch channel queue 36026
thread access update field server gauge 89639
gauge access field interval value audit error field 96054
update module role channel user audit user token request channel metric record 61903
handler socket trace role query gauge query update 10451
debug pool query role 24632
field table report counter stream service 86940
request field user rollback client access record metric thread cache query 13781
server report schema role buffer stream error counter service counter host stream token trace 28866
service table port field update port debug 50040
response table audit value warning port token 64135
metric agent thread stream server user error stream field cache table update stream 86413
trace user token stream gauge record response agent cache patch role interval 38060
index stream record status pool table port table warning index client field 25982
commit schema pool queue 39197
query service index window trace user host 52881
record response rollback query host service rollback index stream query buffer user queue 62192
cache value response buffer level access 77521
retry commit service field status trace window handler service field batch trace host batch 49366
field report patch retry update 64327
report field audit channel batch response handler stream service query role role 14215
agent patch report value thread module update handler trace role schema 44534
metric table counter session request rollback agent report value access channel user warning error 42412
debug cache port rollback request report schema counter thread role agent record 79261
interval buffer batch retry update pool warning error queue counter 30212
config audit rollback server module gauge commit port