# file 2198 of ZPHServer
 field patch 26626
service thread batch table handler patch 41022
error handler request access request 89503
error role socket window debug debug config schema trace interval audit error 13075
access level batch debug module response 30599
patch role pool retry 53672
agent config session audit metric channel config 19070
queue channel user thread record server warning cache agent interval 38089
buffer port module port window socket window 34954
interval token rollback handler handler service 3551
handler query cache commit token 56307
host value report trace 2628
report interval query host counter user user warning trace value response channel status index 81916
response server response metric query client stream access rollback cache port window stream rollback 91739
host queue cache metric session 48031
port stream queue value batch stream thread channel record user queue 92501
queue request field rollback 6512
retry timeout index agent host error debug user query response status index trace gauge 51322
status patch queue client schema gauge report channel value index service user rollback 61123
server queue pool agent thread level 33062
response request interval error trace batch batch session socket 74547
session socket user table buffer buffer agent service batch status update commit warning trace 