# file 1804 of QVXAgent
48
audit table port counter batch client 88144
channel session agent client queue queue response agent 48168
server host role channel agent 48552
report warning warning commit token timeout table module access window 79630
server window host service 25583
timeout port batch level token port error trace port 51440
host warning retry schema error window metric window retry metric window response user host 10012
service agent host stream role access counter counter batch stream batch 40192
gauge server retry commit window trace pool gauge session queue stream 3905
schema schema window trace pool 50502
query cache window stream interval field trace channel handler host query commit query metric 51275
retry counter window table commit error batch access agent batch 25861
session patch token debug 57666
module value agent index commit retry report commit pool pool timeout 15834
patch user request window warning field response debug 31986
queue field channel rollback warning config batch service request 55950
timeout error handler schema rollback batch pool client response report 28949
access server request session 66334
value schema audit status update handler session retry socket audit schema field rollback token 39544
value level user access patch record server 66772
batch trace access pool level field error 85393
request queue handler update timeout user value rollback patch stream 51584
r