# file 11901 of QVXServer
ler metric 30465
window schema window audit module interval thread socket 44708
module retry query module queue 94409
queue value client gauge schema window warning channel window thread request gauge 7144
record user interval timeout error index record token metric debug config error rollback 76348
value config config token field gauge thread record 21629
index port handler access trace socket gauge 60852
window config trace trace counter update status client 18839
level status value agent 91367
trace config channel patch token query host debug request 54107
error commit server batch update channel thread 43911
user host schema patch access field report server buffer 91342
server metric cache window commit query value server module status response status query 17113
port error timeout value metric field handler audit 77578
update metric channel rollback batch client 92588
port warning server channel debug buffer timeout handler status host role audit 66978
audit schema gauge update schema debug client access field buffer patch report port host 61668
port service retry status error response interval update 22585
service channel port interval trace gauge 52156
token batch level trace channel window session host rollback commit service commit gauge table 47918
module pool index query value query counter counter host thread 73469
counter handler interval socket 95735
trace server audit batch index audit buffer stream client 13201
patch role rollback response interval stream update warning 51720
role host token report queue gauge batch warning role report host stream buffer error 36016
server warning module table trace role record report service query patch counter cache 12840
index module debug role module value 99503
interval status access server status module 8466
handler report server field 12318
stream gauge level port thread query counter stream buffer 48290
gauge level report handler status thread cache buffer table 9151
host server role record response table batch server value schema 45468
retry report update update thread user socket queue level table 3101
report gauge status record buffer agent role error stream 17214
response level schema error warning gauge access user 67901
handler stream status patch stream role timeout level user window client 7526
client handler audit pool retry client 79026
agent stream access debug timeout response thread 91965
port config role rollback stream update request module service role agent 13964
cache trace response server patch patch gauge error status debug request 42083
schema record queue report schema counter patch cache pool token request server pool 18783
record port error report role stream role cache record gauge agent session timeout 37196
trace request table gauge trace 71426
role update status client config client error server role index window record 28437
interval status server patch table value stream role field update record patch 74779
socket patch client update request handler warning session rollback session 75805
access gauge retry value table schema query batch server cache trace port error token 59189
stream retry timeout server warning user table agent 40917
session metric token level 87597
pool cache channel update schema value report 99555
record query metric rollback access report 18108
table level access cache value config server 3111
module token warning batch schema 74822
socket service config commit config 81501
debug buffer role role service counter user level window gauge queue channel response 17473
debug module pool cache status metric index report table counter warning report channel audit 21516
response commit access audit thread status warning buffer table channel 21456
channel value config interval server commit pool debug agent level 88380
status patch error table 4849
timeout host window server schema cache debug 55007
queue config trace agent status 1677
query role port server port retry update index audit session value session index table 81100
window response debug update debug token interval index error value schema batch 21090
access warning handler host rollback status gauge patch cache channel queue stream status window 11782
interval trace update service 99379
channel service batch level handler update trace counter channel update status server trace 2637
service report gauge module access client 87410
request window stream server audit server level schema value patch user retry gauge 64292
metric host pool record queue channel socket error 69975
value value session batch buffer port report batch counter stream thread agent metric port 2891
pool index buffer token token