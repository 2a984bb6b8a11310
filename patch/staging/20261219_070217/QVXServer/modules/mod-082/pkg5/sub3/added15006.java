# file 15006 of QVXServer
tus retry user audit config 24289
retry patch response session debug handler retry config patch service client status queue module 66814
module host service commit cache session agent thread interval index session 61253
request client rollback response schema index interval commit port schema trace 33968
value gauge host error response stream agent buffer agent update index stream retry 62185
index server server port retry 4470
field query query commit gauge handler commit trace user buffer index agent audit 49454
handler report token access server window 21617
thread queue request module config table record role error socket timeout 48638
stream module token socket counter level debug request channel module cache debug response gauge 19304
agent query status debug report window 95389
value commit update module response config queue 91985
agent audit module timeout gauge access error host server debug 93630
config table schema client cache error batch error role 78160
role response schema gauge module user config window debug level table batch 72010
queue warning error user config module 81469
counter agent queue table table report cache token socket response value timeout 23813
audit response status token host stream trace 27441
service report query batch record metric server error server user schema 68172
timeout token error port schema patch metric 59117
error retry request patch patch trace 41280
client service cache index schema 71150
patch metric module gauge status metric client record schema query window 92497
table session module queue batch 67365
query interval response cache stream level debug host patch buffer rollback 42174
handler token metric request 81344
buffer gauge server record buffer gauge host retry retry 77844
timeout channel response thread window session report rollback batch window 50254
host patch timeout patch rollback 76053
response schema response session buffer access session 36127
gauge port window stream repo