# file 18906 of QVXServer
le batch 21409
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
metric gauge report timeout schema cache timeout s