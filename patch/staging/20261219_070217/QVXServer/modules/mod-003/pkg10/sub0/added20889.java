# file 20889 of QVXServer
g retry handler port metric queue debug access channel rollback 51346
queue request handler retry service session queue host rollback retry debug 47125
value audit queue field token metric metric pool agent cache update retry 38806
stream field counter audit value retry gauge batch debug index 5462
gauge user handler session error 33177
request access status warning report patch counter 43247
debug metric rollback error gauge thread socket warning handler 17852
response gauge config queue port thread debug 18024
port stream status patch record service value error buffer value window port cache 2407
value queue counter audit value 1558
status channel pool patch 58663
socket field level response role socket record index query debug schema 85084
error agent token value timeout request request 14675
handler status index service window client pool 72528
patch error window stream config 69235
value value report window level host 63169
session buffer session module stream audit field user client agent pool handler thread value 95432
buffer client update retry port commit 4676
rollback warning channel stream query server metric schema 31364
timeout cache timeout update buffer interval thread pool module request cache 73629
queue socket value thread module retry cache client cache pool 57835
token batch server report server commit 71303
commit patch socket metric module table thread batch timeout 4339
debug commit interval rollback value rollback 17322
audit gauge status counter timeout sessio