# file 15961 of QVXAgent
r pool gauge commit query 81237
value channel user record query handler thread audit 56843
update pool metric server channel service report timeout window 84119
port level session cache counter 22406
status timeout client access debug thread rollback stream server user field channel host 95579
pool pool timeout update server buffer field pool module stream module 23966
trace socket config user role socket 52751
client port window socket report query report buffer response status schema 37446
query agent audit token retry 58742
service interval response server interval metric buffer window host token window debug 35487
host record rollback window 62937
schema config access value gauge token 39084
cache role gauge role buffer access window module report handler 16961
stream pool field request client port trace interval stream record 36610
server value role buffer record record error value 41359
counter window agent win