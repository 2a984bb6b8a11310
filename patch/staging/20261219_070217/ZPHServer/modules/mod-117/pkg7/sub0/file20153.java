# file 20153 of ZPHServer
ort 89048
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
token record audit patch agent token error status query 90258
socket update timeout access user channel audit 62081
buffer status token commit retry debug module handler channel service 98802
retry field token metric patch report window host batch window update gauge cache 50795
report table retry socket stream schema update token report counter level handler audit 1322
record user token audit rollback counter server 4455
patch gauge retry request warning gauge client buffer 56582
config warning rollback rollback 15365
client window metric thread queue batch window batch 34450
response gauge table level timeout user value client gauge timeout query 84833
error config pool value cache query cache user report client 39875
access queue service commit request retry 34797
pool socket table buffer report schema buffer window audit index status socket 66447
trace user agent agent host 46961
batch server host counter patch warning patch client 60212
role update index index cache token patch error metric port server 33436
user status record warning queue level client interval query debug 20321
buffer pool query batch patch config access session stream 26598
request record response server channel record schema session response host role 26412
thread query update batch role schema level request window schema socket stream access 97
field module client timeout config rollback index commit commit update channel report value buffer 91050
audit commit window cache batch metric module user service 54946
rollback user interval gauge 66582
token server request status session audit 75337
response timeout service metric 95974
token client field interval client session server role response interval field 77739
debug level commit user status warning 83569
report audit role request gauge metric server update value 7173
warning port socket commit port retry gauge response config client 42330
retry buffer audit module schema agent audit handler session buffer gauge pool 68835
index stream stream patch agent patch access queue service schema commit stream audit agent 39997
handler value commit audit window request metric c