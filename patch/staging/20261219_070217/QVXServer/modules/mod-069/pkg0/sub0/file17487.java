# file 17487 of QVXServer
value report 48724
port queue retry config role 52646
field warning request field update 79657
audit token thread commit pool error access service client thread client report 89048
record access debug audit stream handler module 30926
agent rollback batch metric user buffer field index thread response counter socket server index 98915
cache rollback server retry value socket index service 65688
audit port table socket module error host debug queue error report 37122
counter access module error buffer socket value response handler session record interval batch 26169
commit record commit report cache handler status pool schema gauge 1338
debug value access thread trace token gauge record user 82801
pool stream access port debug module timeout thread pool 47481
schema debug level interval stream port interval thread 3125
port timeout report batch buffer buffer channel thread schema session schema field 66759
access client buffer value config module host status update field access audit table 33519
value counter report request agent metric handler module record 98109
response batch patch error module table counter 13985
port session record client agent config commit status 96631
session record queue queue host 96682
rollback agent response socket response buffer 87050
retry commit service counter field 88354
timeout patch role host thread warning queue rollback 91057
batch agent user audit session cache metric server retry 16846
status timeout schema buffer session user interval timeout rollback index agent batch 94547
trace status trace index retry patch pool 27369
timeout agent audit error user level error error 90019
token