# file 5620 of QVXAgent
 response 44479
query record channel request module server rollback 12864
client role port service record commit port counter value 26535
value token stream counter level query request pool agent 99400
role query buffer token patch commit timeout 40134
trace handler user session window query warning value level cache socket 52317
token update timeout service module thread schema commit response update rollback 26872
socket service server warning interval agent timeout retry cache module retry 78051
session table client user thread host access record 79471
record schema index record window 89022
status session update role gauge module request retry server warning query update 82875
socket timeout error host field metric user buffer warning index request interval 92890
user service server agent interval gauge 60477
agent stream gauge channel query rollback 29196
level warning handler warning record metric index config module patch 30646
window status gauge schema session token port ca