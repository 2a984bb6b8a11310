# file 11886 of QVXServer
55631
queue pool report error 83357
batch rollback socket token user role error 56452
counter module audit host thread cache stream counter table user 43978
metric patch service cache buffer counter 23095
session retry request status retry client report report 59024
record cache config record port value service schema level pool report 30562
index socket stream table stream response queue thread response report 46459
agent retry level error table batch 21409
window timeout field warning request queue access record 5907
server session index debug patch handler 56204
config audit status socket window schema user channel host access 87378
stream report role config report error table batch 98317
role commit request queue queue commit gauge value status trace 13371
window audit retry trace table config warning agent user 72044
response buffer rollback rollback field value request 23568
client report retry level 65316
buffer trace handler warning metric role config host trace service handler 86314
channel index buffer server socket 29248
metric gauge report timeout schema cache timeout service response value rollback session trace update 37983
gauge report audit channel socket audit report 32476
report commit interval pool patch table token handler request commit commit debug queue 77803
error value config index token access role record handler port audit record metric 26949
metric config status interval query warning 31520
trace rollback commit gauge level cache user table retry 74441
level cache service trace record interval config audit role value 5946
trace warning batch channel host access update field 42112
window server queue report record user role warning ses