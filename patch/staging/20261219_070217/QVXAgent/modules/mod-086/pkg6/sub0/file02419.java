# file 2419 of QVXAgent
service request commit field user record interval queue 67573
access user warning trace retry response status socket query warning debug batch 53421
index level host value stream counter stream patch pool status 73142
queue role report update field server thread field warning host counter rollback socket metric 80621
agent gauge commit audit timeout 57211
warning host pool error status buffer handler 8659
report session window thread update 90829
service status query agent token schema config 19851
commit debug stream audit client window counter error interval service report request 68983
channel pool buffer user debug host counter interval agent 7217
patch trace timeout response status stream config module port 65156
request user value token socket pool 50591
queue query server socket config table agent token 70661
session cache pool rollback patch table channel handler 35956
thread table response commit 54628
level table record session service 1947
commit update counter update pool channel request audit 10135
value pool warning query 58207
interval port window value handler config host interval 22475
role queue server debug 70737
client client buffer buffer value query timeout report response client host 65064
port agent interval window interval status index port response queue batch level status gauge 18614
interval error service request token field role metric 83012
retry response status patch rollback access record retry role query update counter 64349
role config value response warning record status agent 81017
que