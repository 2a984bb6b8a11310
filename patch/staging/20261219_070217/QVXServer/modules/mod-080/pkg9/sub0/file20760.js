# file 20760 of QVXServer
lient 9377
user session status port stream 68594
handler update cache record interval debug error handler record user update cache commit schema 69557
service field user request thread token config request channel warning value commit 70121
channel host channel agent schema field retry record error update table response 14408
debug port thread user 98169
pool gauge patch status queue access config metric debug report interval socket interval 85388
warning request index trace port update index batch index index session pool request buffer 78934
window field rollback field schema audit error 87456
record stream session rollback client agent query trace batch metric record token request 87721
request role schema response timeout level table service status 23650
session field session counter response client record service server service serv