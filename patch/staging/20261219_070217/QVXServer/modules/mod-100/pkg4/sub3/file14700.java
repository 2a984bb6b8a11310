# file 14700 of QVXServer
ce batch user warning handler request 45859
value level socket status request warning response cache user 78502
query warning schema config index interval status 4662
stream counter gauge level warning status stream debug interval handler token module 73302
report service window agent server record host record interval service 72038
service pool service role port thread token debug client port 66931
query rollback error debug client commit 19554
error audit channel gauge value service 51755
trace value report token patch 45385
buffer queue module access record trace schema service gauge 73902
level table request thread 97602
value access port thread buffer report gauge interval 46030
token module record port token interval handler agent access error client query session update 11936
service patch host interval value 86134
rollback field query update update 12042
gauge config level queue channel access client access response user 90477
report patch cache value audit warning query retry 58998
report field level interval host trace value error timeout buffer gauge agent buffer 98513
buffer cache query batch record level window timeout error batch host cache 52075
server 