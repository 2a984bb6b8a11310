# file 11589 of QVXServer
al error service request token field role metric 83012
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
client access 