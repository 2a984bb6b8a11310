# file 20936 of ZPHServer
ery audit handler stream query 31146
thread trace thread client error 5858
status port interval schema retry session 32207
counter gauge status gauge pool module window warning role status window counter buffer 4126
query handler cache port host 43491
record handler status level interval gauge interval record port server patch debug role 39072
cache client value audit server counter retry server buffer server metric table config 83991
thread patch audit response server batch port report agent patch gauge session level client 73357
trace rollback client channel 92066
index stream role socket schema 61359
value value thread debug window thread query field stream 88351
window user timeout module counter buffer gauge metric debug commit error user user 39365
buffer counter queue field session trace 55631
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
metric gauge report timeout schema cache timeout service response value rollback session trace update 3798