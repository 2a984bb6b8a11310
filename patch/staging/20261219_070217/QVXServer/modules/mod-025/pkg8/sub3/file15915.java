# file 15915 of QVXServer
pool query channel error 16028
patch session patch pool 28241
pool window gauge error retry socket value 98443
queue gauge value query agent warning role agent session session 72674
response patch token commit config server cache 73863
user schema config stream user module thread report error session 37290
thread query retry query client trace 13701
patch queue service query 65081
query access stream config interval index 83055
user client stream thread timeout user service role timeout query response update 50265
access host batch window access debug commit warning audit error handler status session 85784
thread pool table access module schema patch role metric request audit 98072
debug role role server host 30686
pool buffer access commit report retry pool 67657
socket agent report value window query request schema 50251
audit level gauge window timeout batch pool host 51016
audit update session commit table thread patch table interval audit token handler 17626
record timeout channel index role report report value window value interval pool session 60703
request thread cache role server interval status patch debug index user buffer 40497
warning module port service window port role 81317
queue value timeout response trace agent service table module 13233
audit retry patch agent timeout service config socket response counter rollback 13476
thread agent record report metric report query commit audit schema rollback 1977
port record timeout access 56474
config port request service trace timeout access patch record level interval role debug 41770
gauge pool buffer warning config commit rollback record client access 65709
socket stream module pool commit module user index schema stream user batch timeout module 95210
index pool status record report rollback 72130
retry config field queue host module 38415
schema thread value index module response access 59437
status metric client token client update schema interval report update index report access 81773
stream window interval config query metric port counter stream field window report 48748
error counter batch window value response rollback metric warning host interval 75824
client port value index counter index index buffer cache trace level 8828
window gauge agent access index module metric window 60205
user query agent record gauge interval queue retry queue 35496
counter commit patch query commit interval cache window 80710
timeout server handler socket session gauge rollback role 65138
port agent session report warning debug server p