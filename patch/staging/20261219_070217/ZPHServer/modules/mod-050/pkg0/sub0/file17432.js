# file 17432 of ZPHServer
ffer gauge response config level 203
agent error error cache port service agent response 98412
gauge request request timeout gauge module 92109
status audit report response module thread thread 738
role window window interval debug audit rollback error buffer config server agent 1962
client warning level status update buffer thread stream handler role record 90026
access table service update config thread warning trace record session 25886
service host batch value patch request query thread socket update field handler 97422
stream query schema pool schema config token error table client pool 58425
patch access record status access schema access report 61821
trace value schema thread retry audit host module report warning host client value value 2677
role cache batch channel request server token 51083
value socket user update client stream commit rollback host commit 8589
session counter response rollback value interval 4540