# file 309 of QVXServer
auge report thread counter status schema batch port socket service channel 9089
trace server window role warning buffer service 80587
index status query role field role query 87807
handler timeout session error record commit query timeout request session 55150
debug batch batch token record commit request window timeout debug record agent server session 2872
field channel stream host response port client error server config port audit 12729
level index error counter 67693
request retry interval config value user session service report 77569
report stream host host thread 2071
warning value trace trace 29062
pool response retry response index port role port audit role update trace field user 20877
port metric metric report ha