# file 5424 of QVXServer
 25501
client module stream batch cache trace thread module query client agent 95563
service gauge audit table table update update 61545
value report record debug patch schema module 15508
field level record session record retry status interval response access server host 38679
token handler window service 35605
agent query window level port patch socket port 48873
commit agent warning response request session status warning role 8714
report pool index request channel audit client metric trace table service thread gauge gauge 62526
handler socket field host timeout buffer server client audit commit schema 46679
token window channel response handler user host schema error interval service 15292
response host channel patch request agent schema user query 81815
access server session commit 60991
socket pool interval value update 57638
module batch access index pool debug commit user audit 45236
server patch status value warning cache socket 21114
rollback port cache retry user cache value gauge queue retry token warning batch 87482
trace patch field batch stream response session gauge window channel module pool 84549
handler timeout window access 21603
gauge schema agent value report 48724
port queue retry config role 52646
field warning request field update 79657
audit token thread commit pool error access service client thread client report 89048
record access debug audit stream handler module 30926
agent rollback batch metric user buffer field index thread response counter socket server index 98915
cache rollback server retry value socket index service 65688
audit port table socket module error host debug queue error report 37122
counter access module error buffer socket value response handler session record interval batch 26169
commit re