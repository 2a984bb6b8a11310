# file 12328 of QVXAgent
915
schema timeout timeout debug token field channel table queue host warning rollback queue 3797
queue thread timeout pool 38283
server schema table response handler token handler record response query counter 54580
report session server status interval retry trace trace host client status 91334
window interval gauge status schema rollback socket retry session server rollback patch metric 9061
debug queue counter host counter gauge metric update record 46149
batch service request update agent client stream counter thread gauge rollback service socket 37369
channel server schema queue server 31083
handler warning report index 60742
access thread module handler 96803
response module audit pool metric timeout level 28499
queue handler queue timeout 45218
agent buffer batch module metric 7827
cache host cache timeout query status 21670
commit value gauge batch host 25636
value report client batch client 28624
rollback queue status value service warning index role debug buffer metric counter record level 13159
stream hand