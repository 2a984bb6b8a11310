# file 5176 of QVXAgent
 level trace 98403
access client commit gauge rollback cache retry error timeout socket server metric response trace 37056
socket service timeout batch stream update channel warning channel trace 57868
metric error value role thread 89433
query token record timeout cache window window access 46580
interval socket session channel query 26351
thread trace window level 52197
host patch commit table report request 53695
agent token interval schema debug pool server cache stream interval channel table 69357
audit field report index session user trace client status timeout cache trace 70165
access module schema request 76978
service table level table metric 78966
request client port user 50253
query retry rollback metric 52088
access stream warning retry request client level user patch session error 61934
commit value warning token token response token client queue interval token rollback error retry 60717
buffer client channel queue role user level counter queue gauge commit index config 21029
schema metric batch socket report metric user handler report timeout token window retry 20803
config queue rollback session stream role field patch host rollback warning buffer schema service 34280
metric buffer commit timeout agent 33584
schema debug value retry thread commit request report interval counter buffer user config 16326
access batch rollback pool channel window patch field 44795
report agent warning commit client token module counter thread response warning 47480
record access warning window buffer 37473
response response server stream schema token response query 86229
service queue gauge table handler pool error handler socket thread metric role 30676
cache report rollback cache host status channel batch trace commit host level 2722
port report batch table access metric stream buffer field queue index thread 28004
debug module retry response value client batch timeout window debug commit role field warning 54875
commit counter server host window agent 48339
config window counter config pool gauge user 72250
queue session channel value handler client service socket interval index cache thread thread service 16704
batch agent gauge audit rollback socket client gauge audit audit client interval host retry 63631
client session schema port table 51055
batch warning level level stream index service 17965
timeout debug timeout index record report table 91759
index handler schema server batch server server debug 48676
pool client host client timeout server client trace 12917
thread access service schema server session table debug role gauge warning server server 47776
cache interval commit update 99797
report interval value trace rollback rollback role service table stream channel retry client 71255
record stream handler report stream host 39885
record role config stream batch pool host report debug cache config channel user schema 78869
rollback retry gauge batch rollback counter value update audit 45152
rollback handler commit retry channel status window commit retry trace 62290
level server pool table gauge module debug token 84583
service token buffer cache stream server 19863
debug buffer interval pool 57917
handler table pool patch batch error counter server queue config status 14350
rollback window index host error index commit channel service handler request user rollback channel 35444
socket debug record handler access ti