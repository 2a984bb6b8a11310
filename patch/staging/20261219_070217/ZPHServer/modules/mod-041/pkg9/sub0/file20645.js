# file 20645 of ZPHServer
e record handler role error 72601
report error stream queue patch debug pool audit role schema audit port 1752
commit channel service stream status schema gauge query timeout request audit 54545
update table status warning value request status 21234
service error client query report cache timeout 22683
level timeout response module queue query patch query 35707
warning buffer level debug access 64054
request session queue patch error gauge rollback update 79958
trace error port channel debug thread buffer server level schema report status 91363
module server interval error 65282
report response field stream level status pool role pool field retry 88802
response query audit host timeout stream handler config timeout agent value server socket access 67166
session service audit token config error server commit warning error session channel report 27881
queue counter retry status 20071
field debug record table client gauge response user interval window 13832
port server window window index field token 75447
response debug level debug update response client port 42244
response metric session interval window role 36260
report window batch update 96992
report server cache port retry retry table server access gauge error status 59428
record interval token service stream level schema server cache audit level pool status index 58750
interval audit user batch table service pool client thread channel access 24501
status