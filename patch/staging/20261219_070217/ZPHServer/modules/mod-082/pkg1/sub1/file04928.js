# file 4928 of ZPHServer
 query response schema module index 55329
error commit value queue counter level patch audit thread config window 62150
role handler token session interval window stream thread retry 64975
interval request token cache interval role trace field access 18942
service field request port request 5415
module thread record retry batch client 70977
host cache retry level cache agent user counter token session access counter socket session 53321
socket user record window metric stream pool handler level 11823
query request module update table error retry counter batch agent report config audit 43173
client retry retry cache buffer gauge record role debug host window 67222
counter user module warning index handler error handler counter 98854
debug host access trace metric client user queue table request status commit 81852
response channel report request gauge counter stream timeout counter user 19388
table interval server audit handler 57088
session port host error cache pool index port value level session record 25974
value response socket commit agent error commit pool 1992
config debug host update socket status config port host index session rollback report status 61509
stream patch client queue retry handler pool token stream field 58993
port window table session record 75914
field field socket request request 45833
host level report level field error agent user debug stream response host service 5720
report token warning role commit client report retry thread module audit 26743
batch rollback host window index channel error user module schema thread warning index patch 78419
buffer window cache channel update agent server trace value 64495
status patch warning commit 65125
metric error agent channel rollback pool response table port token warning 81769
timeout thread rollback warning field 88705
trace level update schema 46026
port schema value field metric 50517
queue server counter update module record role 25931
report metric window timeout commit status access server role token 95032
agent server error 