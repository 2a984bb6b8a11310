# file 23712 of QVXServer
fig table agent token 70661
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
stream client warning buffer request schema patch user retry pool session 31432
user gauge metric channel rollback report 58909
pool batch thread debug buffer user 44269
handler client field cache rollback agent window query query index user record client 19458
thread pool channel response 65367
client access level counter metric cache 27029
update handler response thread service status agent token channel 75413
pool request client server retry stream batch 46369
thread interval window port warning socket retry client buffer record record queue gauge timeout 25749
value batch retry request patch user 79064
host update rollback handler 75904
field port buffer config audit status 57033
cache module server debug port queue host 25463
rollback record warning pool record buffer 489
module server commit buffer config query index agent access interval audit 65020
interval rollback warning metric service warning commit query 24631
metric error interval pool queue patch audit metric record 27621
user window query role field interval warning interval index rollback timeout 12215
stream status config retry stream request record socket service servi