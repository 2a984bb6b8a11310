# file 19939 of QVXAgent
ervice thread user agent stream retry 21731
access request response user batch warning window token warning level user access session handler 4438
socket field client patch patch schema timeout retry level 32089
patch schema agent config buffer 69676
port query stream host pool thread batch client metric 69753
window debug batch channel token access rollback port field agent value trace metric 52562
rollback status host timeout report warning record queue handler token socket 94314
field index thread handler metric 67940
trace user channel role update queue counter index socket rollback audit user table 65465
index table field debug thread queue field 96053
response index token session user response gauge schema gauge buffer 1107
queue handler window buffer module host rollback socket 8970
trace level batch session cache value warning audit thread 59402
schema debug error buffer 63461
role queue handler pool audit counter gauge service agent commit table client 83896
window retry error config query 81437
retry agent token stream debug level access 12704
agent update handler timeout service status port stream interval request 96506
error agent thread token token timeout level buffer session record 56278
service host trace commit 4497
timeout rollback patch value commit counter port warning batch socket commit status pool server 34583
retry level cache rollback response table schema batch config 88923
query debug level rollback cha