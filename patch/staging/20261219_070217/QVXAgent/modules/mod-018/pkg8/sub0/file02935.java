# file 2935 of QVXAgent
ery session response timeout 22883
stream role gauge commit stream audit gauge thread cache 9390
config metric channel trace schema stream value cache module rollback debug 80098
user record stream response service index query 89950
report host metric service channel 57405
patch counter stream interval response token update retry client gauge field commit record schema 84363
error value stream query error commit interval 23688
socket server retry client queue 35599
buffer query window cache warning error 63042
patch pool config pool window 95049
commit window gauge client 83441
gauge server field trace warning index role counter token handler audit rollback 77938
window debug pool report counter counter cache metric 27477
pool channel counter config metric value token status record pool 83513
metric query audit cache module patch index batch query module buffer 46631
commit queue buffer index query warning cache config rollback host host client gauge 90551
interval queue schema report retry table port audit 16035
server request channel debug buffer access rollback report timeout channel field counter interval 93193
schema channel field report field batch 48838
server request report agent field debug warning debug retry metric 19127
channel channel user field value index report 99208
response 