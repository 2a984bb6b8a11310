# file 14058 of QVXServer
 value config module host 52471
agent server batch update trace role token 15599
pool buffer update patch counter session record stream gauge user host 36237
value index token batch buffer level window agent request buffer schema index thread thread 81148
timeout socket field session 5731
table retry update queue patch queue access cache 53388
stream session error status queue pool rollback 2099
index audit agent value error field status thread commit client stream port rollback 44285
timeout metric counter session buffer commit gauge buffer report schema 32642
access patch report gauge status cache 39167
counter trace client agent interval report port retry access window metric audit level response 96569
queue request patch user batch access client role batch level patch 5586
handler socket buffer counter user buffer rollback handler response timeout 25229
server commit field rollback field queue port response error 66661
cache stream module stream level channel request port query queue warning timeout server 93784
access cache timeout config trace handler status access session 89343
counter socket debug module stream stream host 88769
socket query schema level level 89019
report user agent service report thread gauge socket counter host 50801
request trace metric report role value socket gauge stream buffer role batch patch 83957
thread field retry index 91239
module patch token queue value cache window interval cache retry commit value level 18262
table thread request field interval 77891
commit value retry user queue agent schema commit port agent 35444
report interval agent client handler 6147
batch agent interval status port query buffer 55011
port update interval client query interval value rollback window index 2121
response value query module socket buffer index token port audit stream 82131
interval host timeout pool metric module counter interval 85221
ser