# file 7626 of QVXServer
ug report stream record 11668
client batch commit value 88515
query server value pool request gauge handler buffer debug 79581
thread config queue request retry thread value error report error schema session index report 23368
socket access handler audit socket 24869
record socket batch port field user 7102
response config table table metric socket cache service request warning metric role batch window 89610
window debug table query handler metric module audit thread schema 7726
handler server field module pool audit audit value trace warning thread 81700
report port response trace status service client schema table socket error 88475
response patch retry warning metric request 96215
response warning query handler metric interval gauge gauge host socket 62679
field agent timeout port socket timeout metric 38845
commit token socket agent 40265
audit token session record metric schema access trace session 9115
schema record level gauge update patch agent audit table value token status 309
request agent metric response config role 37263
role patch audit gauge status report session 1414
debug socket config gauge 94684
schema queue batch host user 68048
buffer config retry client error session query debug field service 31219
thread level rollback batch error 95534
window record access status thread access 71446
request gauge pool queue value window port user 13442
thread field queue port 28412
level port handler service 48978
agent buffer counter error index report patch queue level 42913
response index cache rollback buffer thread access client field trace port 35290
client rollback role window status trace window handler stream 69980
client query update server error buffer record client schema server report 1343
role pool record pool request client agent server counter stream role handler 79206
warning batch debug update queue token response host interval queue role user queue 14355
token socket patch port handler port 92199
rollback pool table query patch session audit field update value 92688
metric update service request service pool buffer interval socket channel session pool 41430
response service handler session commit field socket update stream 31052
window error access client table thread user 59900
index status warning gauge audit patch counter client error handler cache pool table 25267
response client module user request level warning gauge audit 10378
queue module access patch response field thread window audit trace timeout 89591
field level table debug level debug config schema metric index socket debug update 3504
queue record queue value update field warning window module token patch user 98949
server status agent rollback debug retry counter role trace gauge port port table queue 88076
value gauge metric query user access gauge response audit service trace 56143
buffer query field update client report response queue level rollback 8777
record level commit interval role role 86828
server status field handler thread interval token handler module window pool table value query 81771
role retry commit role response window pool response 46295
batch commit role config counter value session rollback table buffer trace audit query 82305
response index au