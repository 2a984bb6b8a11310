# file 14904 of QVXServer
status token retry socket service report token stream server user 59439
response request value window report timeout queue config table request 11949
server warning request host token stream thread role status update level 73628
level response interval index pool stream update trace 62991
access trace warning commit interval channel record table window index counter 10073
error channel role commit 23348
pool warning session error patch window 57920
handler error status role counter metric commit config update service gauge schema record 35777
batch counter value counter role client counter batch token error request cache server 54756
token response server session 19828
port query stream metric rollback status 37247
debug gauge user port rollback retry user pool index warning level 1657
cache report stream update gauge server role table timeout 21264
server value service role 58396
field index request pool pool 85772
timeout service record stream role request warning 71559
schema index window port schema