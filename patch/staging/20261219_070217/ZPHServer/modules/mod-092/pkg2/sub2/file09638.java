# file 9638 of ZPHServer
ice status query agent token schema config 19851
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
query audit counter handler patch error debug debug 40312
cache module error level channel query rollback trace token role window 7900
field pool session queue index token report batch level queue config 16165
access status gauge user commit config batch trace server 65423
debug audit gauge access error token token warning error timeout session service 97039
server schema token port queue retry queue session batch session record report token service 82761
status error interval agent 26183
status channel session warning 82036
value query host retry batch rollback error 7280
access agent retry trace port 48263
commit channel index config agent response counter request update record commit agent server 30399
window gauge pool thread batch error warning patch request index session value trace 96994
handler handler debug user stream 88662
queue timeout config token access debug 94648
stream client warning buffer request sche