# file 10270 of QVXAgent
ole patch audit gauge status report session 1414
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
warning batch debug update queue token response host interv