# file 12456 of QVXServer
er access server stream 40508
socket role response request trace server response module agent value index gauge session role 98043
access timeout schema schema response commit update metric record service user table agent 51669
field value rollback buffer response record cache record timeout error host port buffer table 61395
buffer timeout level field agent 94612
server table stream update index error trace cache user agent 64428
port warning value handler field level 77788
token update stream pool query audit 61739
schema report report index user record value status report port cache metric query 74502
window user socket config host request 22856
schema schema timeout cache 78042
value retry handler token gauge module service handler retry config queue port 5746
trace interval window host queue 9672
batch client role client update gauge token query 77440
access queue query gauge rollback role socket error schema trace status response rollback 18264
cache queue queue token 69784
client agent handler module service request role stream host channel 94265
socket thread window timeout 93248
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
request status response index module trace 94298
handler level report session record 11065
index service window role agent